// Every stage the game ships, started from the built level files and left alone for three seconds
// with the marker on its start point: each one starts, has target pixels, and keeps everything it
// placed inside the field, and no monster reaches the idle marker. Each stage's frame at the peak
// of its start glow and after the three seconds is written to build/stages/ to be looked at.
#include "framework/random.h"
#include "framework/sprite.h"
#include "game/level_desc.h"
#include "game/levels.h"
#include "support/frame_driver.h"
#include "support/game_world.h"
#include "support/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

constexpr float kFrame = 1.0f / 60;

struct sStage
{
    uint8_t level, stage;
};

std::vector<sStage> EveryStage()
{
    std::vector<sStage> stages = {{kTutorialLevel, 1}};
    for (uint8_t level = 1; level <= kRegionCount; ++level)
        for (uint8_t stage = 1; stage <= g_StagesPerLevel[level - 1]; ++stage)
            stages.push_back({level, stage});
    stages.push_back({kBonusLevel, 1});
    stages.push_back({kBonusLevel, 2});
    return stages;
}

std::string StageName(const sStage& s)
{
    if (s.level == kTutorialLevel)
        return "tutorial";
    if (s.level == kBonusLevel)
        return "bonus" + std::to_string(s.stage);
    return "level" + std::string(s.level < 10 ? "0" : "") + std::to_string(s.level) + "_" +
           std::to_string(s.stage);
}

bool InsideField(const sVector2& p)
{
    return p.x >= 41 && p.x <= 980 && p.y >= 35 && p.y <= 624;
}

class EveryStageTest : public ::testing::TestWithParam<sStage>
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        folder = std::filesystem::path(DORVEK_RUN_DIR).parent_path() / "stages";
        std::filesystem::create_directories(folder);
        driver = std::make_unique<cFrameDriver>();
        SeedRand(1);
        game.player->lives = 3;
    }
    // Frames of play until `seconds` have passed since the start.
    void PlayUntil(float seconds)
    {
        for (; played < seconds; played += kFrame)
            driver->Frame(kFrame);
    }
    void Write(const std::string& name)
    {
        const sGpuPixels frame = world.Renderer().DrawFrame([&] { game.Draw(); });
        WritePng((folder / (name + ".png")).string().c_str(), frame);
    }

    cGameWorld world;
    cGame& game = world.Game();
    std::unique_ptr<cFrameDriver> driver;
    std::filesystem::path folder;
    float played = 0;
};

TEST_P(EveryStageTest, StartsAndKeepsItsMonstersInTheFieldAndOffTheIdleMarker)
{
    const sStage stage = GetParam();
    const std::string name = StageName(stage);
    ASSERT_TRUE(game.StartLevel(stage.level, stage.stage)) << name;
    EXPECT_GT(game.targetPixels, 0u) << name;
    EXPECT_LT(game.targetPixels, kFieldPixelCount) << name << ": the whole field is target";
    for (const auto& object : game.levelDesc->objects)
        EXPECT_TRUE((object->flags & SPRITE_HIDDEN) || InsideField(object->position))
            << name << ": an object of kind " << object->kind << " starts outside the field at ("
            << object->position.x << ", " << object->position.y << ")";

    PlayUntil(1.2f);
    Write(name + "_glow");
    PlayUntil(3);
    Write(name);
    EXPECT_EQ(game.player->lives, 3) << name << ": the marker died standing on its start point";
    for (const auto& entity : game.entities)
        EXPECT_TRUE(InsideField(entity->sprite->position))
            << name << ": an entity of kind " << entity->sprite->kind << " left the field at ("
            << entity->sprite->position.x << ", " << entity->sprite->position.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryStageTest, ::testing::ValuesIn(EveryStage()),
                         [](const ::testing::TestParamInfo<sStage>& info) { return StageName(info.param); });

} // namespace
