// The player that plays to win (tests/support/winning_player), kept from rotting: it wins small
// fixture stages through the program's own input, and its two judgements hold on fixtures: the cuts
// it plans take a target and keep clear of a tower, and the forecast sees a shot flying at a line.
//
// A fixture stage takes the first bonus level's place in a copy of the run folder: its picture's
// targets are small fields near the wall, with a green dragon and a tower on Normal, or a trooper at
// its full speed on Impossible.
#include "framework/random.h"
#include "game/object_kind.h"
#include "game/profile_store.h"
#include "support/cut_planner.h"
#include "support/game_world.h"
#include "support/level_bytes.h"
#include "support/picture_bytes.h"
#include "support/run_folder_copy.h"
#include "support/stage_trial.h"
#include "support/threat_forecast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

using testsupport::cLevelBytes;

struct sPixelRect
{
    int x0, y0, x1, y1; // x1 and y1 excluded
};

const sPixelRect kFixtureTargets[] = {{70, 50, 170, 110}, {820, 555, 950, 610}};

// 1024 x 768, 32-bit, top row first: opaque on the targets, clear elsewhere.
std::vector<uint8_t> FixturePicture(const std::vector<sPixelRect>& targets)
{
    std::vector<uint8_t> file = testsupport::TgaHeader(2, 1024, 768, 32, 0x28);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
        {
            const bool target = std::any_of(targets.begin(), targets.end(),
                                            [&](const sPixelRect& r)
                                            { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; });
            file.insert(file.end(), {0x40, 0x80, 0x40, uint8_t(target ? 0xFF : 0x00)});
        }
    return file;
}

std::vector<uint8_t> FixtureStage()
{
    cLevelBytes record;
    record.Name("bonus1.tga").F32(120).U8(0).U8(0).U8(0).U32(2);
    record.Object(600, 330, 0, 64, 64, 12, 10, 1, eObjectKind_GreenDragon);
    record.Object(760, 200, 0, 32, 32, 0, 0, 0, eObjectKind_Tower);
    record.Name("dragon_green.tga").Name("tower.tga");
    return testsupport::LevelFile(record.bytes);
}

// A field by the top wall and a trooper: the marker walks from its start up the right wall to the
// field while the trooper comes down it. A band the marker cannot cross lies across the middle, so
// no line from the bottom wall takes the field.
const sPixelRect kTrooperStageTarget = {700, 45, 800, 100};

std::vector<uint8_t> TrooperStage()
{
    cLevelBytes record;
    record.Name("bonus1.tga").F32(120);
    record.U8(1).U32(4).F32(120).F32(300).F32(900).F32(300).F32(900).F32(330).F32(120).F32(330);
    record.U8(0).U8(0).U32(1);
    record.Object(41, 35, 0, 16, 16, 12, 5, 1, eObjectKind_Trooper);
    record.Name("ellenseg2.tga");
    return testsupport::LevelFile(record.bytes);
}

sTrialResult PlayFixture(const std::vector<uint8_t>& picture, const std::vector<uint8_t>& stage,
                         uint8_t difficulty)
{
    cRunFolderCopy run;
    run.Rewrite("textures/bonus1.tga", picture);
    run.Rewrite("data/bonus1.lvl", stage);
    cGameWorld world(run.Path(), nullptr);
    EXPECT_TRUE(world.IsReady());
    g_CurrentProfile->difficulty = difficulty;
    SeedRand(5);
    cStageTrial trial;
    return trial.Play(254, 1, 3, 120);
}

std::string Told(const sTrialResult& result)
{
    return "after " + std::to_string(result.seconds) + " s: " + std::to_string(result.deaths) +
           " lives lost, " + std::to_string(result.targetShare * 100) + " % of the targets, " +
           std::to_string(result.tally.cutsStarted) + " cuts started";
}

tField Rectangle(float x0, float y0, float x1, float y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

// A mask with one target rectangle, and the map of it over the field.
cTargetMap MapOf(const sPixelRect& target, const tField& field)
{
    std::vector<uint8_t> mask(size_t(cTargetMap::kWidth) * cTargetMap::kHeight, 0);
    for (int y = target.y0; y < target.y1; ++y)
        for (int x = target.x0; x < target.x1; ++x)
            mask[size_t(y) * cTargetMap::kWidth + size_t(x)] = 1;
    cTargetMap map;
    map.SetMask(std::move(mask));
    map.UpdateField(field);
    return map;
}

} // namespace

TEST(WinningPlayer, WinsAFixtureStageOnNormalThroughTheProgramsInput)
{
    const sTrialResult result = PlayFixture(
        FixturePicture({std::begin(kFixtureTargets), std::end(kFixtureTargets)}), FixtureStage(), 1);
    EXPECT_TRUE(result.won) << Told(result);
    EXPECT_LT(result.seconds, 90);
}

TEST(WinningPlayer, StepsAsideFromATrooperOnItsWayAlongTheWall)
{
    const sTrialResult result = PlayFixture(FixturePicture({kTrooperStageTarget}), TrooperStage(), 3);
    EXPECT_TRUE(result.won) << Told(result);
    EXPECT_EQ(result.deaths, 0u) << Told(result);
    EXPECT_GT(result.tally.evasions, 0u) << Told(result);
}

TEST(WinningPlayer, PlansCutsThatTakeATargetAndKeepClearOfATower)
{
    sStageView view;
    view.SetField(Rectangle(41, 35, 980, 624));
    const sPixelRect target{300, 60, 380, 100};
    const cTargetMap map = MapOf(target, view.field);
    ASSERT_GT(map.Remaining(), 0u);
    for (const bool tower : {false, true})
    {
        // A tower just right of the target stands where the shortest cuts round it would pass.
        view.obstacles.clear();
        if (tower)
            view.obstacles.push_back({{392, 80}, 15});
        const std::vector<sCut> cuts = PlanCuts(view, map);
        ASSERT_FALSE(cuts.empty()) << "tower " << tower;
        const auto taking = std::find_if(cuts.begin(), cuts.end(),
                                         [&](const sCut& c) { return c.targets == map.Remaining(); });
        ASSERT_NE(taking, cuts.end()) << "no cut takes the whole target, tower " << tower;
        for (const sCut& cut : cuts)
        {
            EXPECT_NE(WallEdgeAt(view.field, cut.points.front()), 0u);
            EXPECT_NE(WallEdgeAt(view.field, cut.points.back()), 0u);
            for (const auto& [centre, radius] : view.obstacles)
                EXPECT_GT(DistanceToPolyline(centre, cut.points.data(), cut.points.size()), radius)
                    << "a cut passes the tower";
        }
    }
}

TEST(WinningPlayer, ForecastsAShotFlyingAtALine)
{
    sStageView view;
    view.SetField(Rectangle(41, 35, 980, 624));
    // A line up from the bottom wall at x = 500, 2 s long, starting at once.
    sLineTimeline line;
    line.tipPath = {{500, 624}, {500, 404}};
    line.times = {0, 2};
    const struct
    {
        const char* what;
        sVector2 shotAt;
        float shield;
        bool hit;
    } cases[] = {
        {"a bullet 100 px away flying at the line", {400, 560}, 0, true},
        {"a bullet that reaches the line's place after it has closed", {100, 560}, 0, false},
        {"a bullet at the line while the marker is invulnerable", {400, 560}, 3, false},
    };
    for (const auto& c : cases)
    {
        view.shots = {{c.shotAt, {1, 0}, 100}};
        view.shield = c.shield;
        const sForecast forecast = ForecastLine(view, line, {{500, 624}, {500, 624}, 110});
        EXPECT_EQ(forecast.risk > 0.5f, c.hit) << c.what << ": risk " << forecast.risk;
    }
}
