// A real stage played headless through the main loop's frames: level 1 stage 1 from the built pack,
// the marker driven by key events through the platform's input path along the bottom wall, up into
// the field and across to the left wall, which captures the bottom-left corner. Then the counts, the
// score and the HUD's percentage are checked, and the frame is read back (and written to
// build/frames/stage_play.png): the new wall in the border colour, the captured corner showing the
// level picture, the rest of the field its companion.
#include "framework/random.h"
#include "framework/sprite.h"
#include "game/hud_text.h"
#include "game/level_desc.h"
#include "platform/key_codes.h"
#include "support/frame_driver.h"
#include "support/game_world.h"
#include "support/png_writer.h"
#include "support/run_textures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

constexpr uint32_t kBorderColour = 0xFFE0B87E;

class StagePlayTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        driver = std::make_unique<cFrameDriver>();
        SeedRand(1);
        game.player->lives = 3;
        ASSERT_TRUE(game.StartLevel(1, 1));
    }

    const sVector2& Marker() const { return game.markerSprite->position; }
    // Frames until `done` holds; false when it took longer than `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit = 600)
    {
        for (int frame = 0; frame < limit; ++frame)
        {
            if (done())
                return true;
            driver->LoopFrame();
        }
        return done();
    }
    // Holds a key until `done`, then lets go for one frame.
    bool HoldUntil(uint8_t key, const std::function<bool()>& done)
    {
        driver->Key(key, true);
        const bool reached = RunUntil(done);
        driver->Key(key, false);
        driver->LoopFrame();
        return reached;
    }
    // A point of the frame away from every sprite on the field, among the candidates.
    sVector2 ClearPoint(std::initializer_list<sVector2> candidates) const
    {
        for (const sVector2& point : candidates)
        {
            bool clear = std::hypot(point.x - Marker().x, point.y - Marker().y) > 40;
            for (const auto& object : game.levelDesc->objects)
                if (!(object->flags & SPRITE_HIDDEN))
                    clear = clear && std::hypot(point.x - object->position.x, point.y - object->position.y) > 48;
            if (clear)
                return point;
        }
        ADD_FAILURE() << "no candidate point is clear of the sprites";
        return *candidates.begin();
    }

    cGameWorld world;
    cGame& game = world.Game();
    std::unique_ptr<cFrameDriver> driver;
};

uint32_t Opaque(uint32_t texel)
{
    return texel | 0xFF000000;
}

} // namespace

TEST_F(StagePlayTest, LineAcrossTheBottomLeftCornerCapturesItAndTheFrameShowsIt)
{
    ASSERT_EQ(Marker().x, 512.0f);
    ASSERT_EQ(Marker().y, 624.0f);
    const uint32_t freePixels = game.freePixels, targetPixels = game.targetPixels;
    ASSERT_GT(targetPixels, 0u);

    // Along the wall, up into the field, left to the wall.
    ASSERT_TRUE(HoldUntil(KEY_LEFT, [&] { return Marker().x <= 250; }));
    const float left = Marker().x;
    ASSERT_TRUE(HoldUntil(KEY_UP, [&] { return Marker().y <= 480; }));
    ASSERT_TRUE(game.IsPlayerDrawing());
    const float top = Marker().y;
    ASSERT_TRUE(HoldUntil(KEY_A, [&] { return !game.IsPlayerDrawing(); }));
    ASSERT_FALSE(game.deathExplosion->IsPlaying()) << "the marker was hit";
    EXPECT_EQ(game.player->lives, 3);
    EXPECT_EQ(Marker().x, 41.0f) << "closed on the left wall";
    EXPECT_EQ(Marker().y, top);
    EXPECT_EQ(game.fieldPoints.size(), 7u) << "the corner is cut off the rectangle";

    // The captured corner: pixels x 41 to the line, y from the line to the bottom wall.
    const uint32_t area = uint32_t(left - 41) * uint32_t(624 - top);
    EXPECT_EQ(game.capturedFreePixels + game.capturedTargetPixels, area);
    const sImage picture = testsupport::LoadRunTexture("level01_1.tga");
    const sImage companion = testsupport::LoadRunTexture("level01_1_b.tga");
    ASSERT_EQ(picture.width, 1024u);
    uint32_t targets = 0;
    for (int y = int(top); y < 624; ++y)
        for (int x = 41; x < int(left); ++x)
            targets += testsupport::Alpha(picture, x, y) == 255;
    EXPECT_GT(targets, 0u) << "the corner takes a piece of the pond";
    EXPECT_EQ(game.capturedTargetPixels, targets);
    EXPECT_EQ(game.player->score, uint32_t(float(area) / float(freePixels) * 10000)) << "on Easy, no events";
    char percent[16];
    std::snprintf(percent, sizeof percent, "%.1f %%",
                  double(float(int(float(targets) / float(targetPixels) * 1000)) / 10));
    EXPECT_EQ(HudPercentText(game.capturedTargetPixels, game.targetPixels), percent);

    // Once the flash and the sparkles are over, the frame as the player sees it.
    ASSERT_TRUE(RunUntil([&] { return game.capturedPolygon.count == 0; }));
    for (int frame = 0; frame < 30; ++frame)
        driver->LoopFrame();
    const sGpuPixels frame = world.Renderer().Device().ReadBackBuffer();
    WriteFramePng("stage_play", frame);
    EXPECT_EQ(frame.At(uint32_t(left), uint32_t((top + 624) / 2)), kBorderColour) << "the line is now wall";
    EXPECT_EQ(frame.At(uint32_t((41 + left) / 2), uint32_t(top)), kBorderColour);
    const sVector2 inside = ClearPoint({{100, 600}, {200, 520}, {150, 560}});
    EXPECT_EQ(frame.At(uint32_t(inside.x), uint32_t(inside.y)),
              Opaque(picture.texels[size_t(inside.y) * 1024 + size_t(inside.x)]))
        << "the captured corner shows the picture";
    const sVector2 outside = ClearPoint({{600, 320}, {450, 600}, {900, 600}, {150, 300}});
    ASSERT_LT(testsupport::Alpha(picture, int(outside.x), int(outside.y)), 255);
    EXPECT_EQ(frame.At(uint32_t(outside.x), uint32_t(outside.y)),
              Opaque(companion.texels[size_t(outside.y) * 1024 + size_t(outside.x)]))
        << "the field left in play shows the companion";
}

TEST_F(StagePlayTest, AKeyTappedBetweenTwoFramesStillActs)
{
    // Pressed and let go before the frame reads the keys: the marker takes one frame's step.
    ASSERT_EQ(Marker().x, 512.0f);
    driver->Key(KEY_LEFT, true);
    driver->Key(KEY_LEFT, false);
    driver->LoopFrame();
    const float stepped = Marker().x;
    EXPECT_LT(stepped, 512.0f);
    EXPECT_EQ(Marker().y, 624.0f);
    driver->LoopFrame();
    EXPECT_EQ(Marker().x, stepped) << "the release shows in the next frame";

    // A quick Escape pauses.
    driver->Key(KEY_ESCAPE, true);
    driver->Key(KEY_ESCAPE, false);
    driver->LoopFrame();
    EXPECT_EQ(game.modal, 1);
}
