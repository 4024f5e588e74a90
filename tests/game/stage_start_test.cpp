// Starting a stage: from the built level pack and from level files a test lays out itself.

#include "framework/application.h"
#include "framework/sprite.h"
#include "game/catapult.h"
#include "game/kevrod.h"
#include "game/level_desc.h"
#include "game/level_loader.h"
#include "game/levels.h"
#include "game/object_kind.h"
#include "support/file_bytes.h"
#include "support/game_world.h"
#include "support/level_bytes.h"
#include "support/picture_files.h"
#include "support/run_textures.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{

namespace fs = std::filesystem;
using testsupport::cLevelBytes;

// Runs StartLevel and compares the game's state with fixed values and with data read separately:
// the raw level record and the decoded picture file. StageStartTest uses the built pack, while its
// subclass FixtureStageTest writes a level file and a picture into a temporary folder and starts
// them as stage 1 of the bonus level. Several tests dirty the game first, because a start has to
// reset some state and keep other state. Entities point to sprites held in the level description's
// object list, and some tests depend on the order of that list.
class StageStartTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(world.IsReady()); }
    cGame& game() { return world.Game(); }

    // Keeps the order of the entity list, so the results can be matched by index with the order of
    // the level's objects.
    std::vector<cCatapult*> Catapults()
    {
        std::vector<cCatapult*> found;
        for (auto& entity : game().entities)
            if (auto* catapult = dynamic_cast<cCatapult*>(entity.get()))
                found.push_back(catapult);
        return found;
    }
    // The counts agree with the stage's picture file read on its own; the number of target pixels.
    uint32_t ExpectPixelCountsOfThePicture()
    {
        const sImage picture = testsupport::LoadRunTexture(game().levelDesc->imageName);
        uint32_t target = 0;
        // The field covers x 41 to 979 and y 35 to 623, which is 939 by 589 or 553071 pixels. Just
        // the texels with full alpha are targets; one with alpha 254 already counts as free.
        for (int y = 35; y < 624; ++y)
            for (int x = 41; x < 980; ++x)
                target += testsupport::Alpha(picture, x, y) == 255;
        EXPECT_EQ(game().targetPixels, target) << game().levelDesc->imageName;
        EXPECT_GT(game().targetPixels, 0u);
        EXPECT_EQ(game().freePixels + game().targetPixels, kFieldPixelCount);
        return target;
    }
    size_t CountKind(int32_t kind)
    {
        size_t n = 0;
        for (auto& entity : game().entities)
            n += entity->sprite->kind == kind;
        return n;
    }

    cGameWorld world;
};

// Bonus level 1 of a folder of the test's own: a level file and the picture it names.
class FixtureStageTest : public StageStartTest
{
  protected:
    void SetUp() override
    {
        StageStartTest::SetUp();
        // The world was built with the base class, before the working directory changes here;
        // relative paths opened from now on resolve inside the test's own folder.
        folder.MakeCurrent();
        fs::create_directory("data");
        fs::create_directory("textures");
    }
    // A level of the given objects (kinds, each at its own place) over a picture of one texel colour.
    void WriteStage(uint32_t pictureTexel, const std::vector<uint8_t>& kinds)
    {
        // The texel's top byte is its alpha: 0xFF makes every field pixel a target, 0x00 makes
        // none.
        ASSERT_TRUE(testsupport::WriteTgaFile("textures/fixture.tga", 1024, 1024,
                                              std::vector<uint32_t>(1024 * 1024, pictureTexel)));
        cLevelBytes record;
        record.Name("fixture.tga").F32(90).U8(0).U8(0).U8(0).U32(uint32_t(kinds.size()));
        // Objects stand 50 pixels apart from x 100 at y 300, and index i in kinds is index i in
        // the loaded object list.
        for (size_t i = 0; i < kinds.size(); ++i)
            record.Object(100 + 50 * float(i), 300, 0, 32, 32, 10, 0, 0, kinds[i]);
        // The texture names follow after all the object records, one per object and in the same
        // order.
        for (size_t i = 0; i < kinds.size(); ++i)
            record.Name("object.tga");
        WriteFileBytes("data/bonus1.lvl", testsupport::LevelFile(record.bytes));
    }

    cTempFolder folder{"dorvek_stage_start"};
};

TEST_F(StageStartTest, FirstStageOfTheFirstRegionFromThePack)
{
    cGame& g = game();
    // Stage 1 must clear the 777 but leave the lives and the base score as they are.
    g.player->lives = 4;
    g.player->baseScore = 1200;
    g.player->score = 777;
    ASSERT_TRUE(g.StartLevel(1, 1));
    const auto raw = cLevelLoader().LoadRaw("data/level01_1.lvl");
    ASSERT_TRUE(raw);

    EXPECT_EQ(g_CurrentApp, &g);
    EXPECT_EQ(g.modal, 0);
    EXPECT_EQ(g.mouseReleaseLatch, 1);
    EXPECT_EQ(g.levelNumber, 1);
    EXPECT_EQ(g.stageNumber, 1);
    EXPECT_EQ(g.timeLeft, 180);
    // Four corners with the first repeated at the end to close the outline, which makes index 2
    // the corner opposite the first.
    ASSERT_EQ(g.fieldPoints.size(), 5u);
    EXPECT_EQ(g.fieldPoints[2].x, 980);
    EXPECT_EQ(g.fieldPoints[2].y, 624);
    EXPECT_EQ(g.fieldPoints[4].x, g.fieldPoints[0].x);
    EXPECT_EQ(g.markerSprite->position.x, 512);
    EXPECT_EQ(g.markerSprite->position.y, 624);
    EXPECT_EQ(g.player->score, 0u) << "a first stage starts the level's score";
    EXPECT_EQ(g.player->baseScore, 1200u);
    EXPECT_EQ(g.player->lives, 4);

    // Every tower of the record standing still and every green dragon flying.
    const auto recordedKind = [&](eObjectKind kind) {
        return std::count_if(raw->objects.begin(), raw->objects.end(),
                             [&](const sLevelObject& o) { return ObjectKindFromByte(o.kind) == kind; });
    };
    ASSERT_GT(recordedKind(eObjectKind_Tower), 0);
    ASSERT_GT(recordedKind(eObjectKind_GreenDragon), 0);
    EXPECT_EQ(g.entities.size(), size_t(recordedKind(eObjectKind_Tower) + recordedKind(eObjectKind_GreenDragon)));
    EXPECT_EQ(g.towerCount, recordedKind(eObjectKind_Tower));
    for (auto& entity : g.entities)
    {
        EXPECT_TRUE(entity->sprite->flags & SPRITE_MADE);
        EXPECT_EQ(entity->sprite->IsPlaying(), entity->sprite->kind == eObjectKind_GreenDragon);
    }

    const uint32_t target = ExpectPixelCountsOfThePicture();

    // The mask shows the field's target pixels, and nothing outside the field.
    ASSERT_NE(g.targetMaskTexture, nullptr);
    sLockedRect mask;
    ASSERT_EQ(g.targetMaskTexture->Lock(nullptr, &mask), eGpuResult::Ok);
    uint32_t masked = 0, outside = 0;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x)
        {
            // The pitch is in bytes and a texel takes 4, so it is divided by 4 to step in texels;
            // a row in memory can be wider than the 1024 texels read.
            const uint32_t texel = mask.bits[y * (mask.pitch / 4) + x];
            const bool inField = x >= 41 && x < 980 && y >= 35 && y < 624;
            if (inField)
                masked += texel == 0xFF000000;
            else
                outside += texel != 0;
        }
    g.targetMaskTexture->Unlock();
    EXPECT_EQ(masked, target);
    EXPECT_EQ(outside, 0u);
}

TEST_F(StageStartTest, BossLevelPutsTheBossEggJustBeforeTheBoss)
{
    const size_t recorded = cLevelLoader().LoadRaw("data/level12_1.lvl")->objects.size();
    ASSERT_TRUE(game().StartLevel(12, 1));
    ASSERT_EQ(CountKind(eObjectKind_Boss), 1u);
    const auto& objects = game().levelDesc->objects;
    // The egg is in no record: the start adds its sprite to the list, one more than was recorded.
    EXPECT_EQ(objects.size(), recorded + 1);
    for (auto& entity : game().entities)
    {
        auto* boss = dynamic_cast<cEnemyKevrod*>(entity.get());
        if (!boss)
            continue;
        EXPECT_TRUE(boss->sprite->IsPlaying());
        const auto at = std::find_if(objects.begin(), objects.end(),
                                     [&](const auto& s) { return s.get() == boss->sprite; });
        // Without an element in front of the boss, at - 1 below would step before the start of the
        // list.
        ASSERT_NE(at, objects.begin());
        ASSERT_NE(at, objects.end());
        EXPECT_EQ((at - 1)->get(), boss->GetEggSprite());
    }
    ExpectPixelCountsOfThePicture();
}

TEST_F(StageStartTest, BonusLevelBringsItsOwnLivesAndScores)
{
    // All three values differ from what the bonus level sets, so one left over from before would
    // show: 9 lives have to become 3.
    game().player->lives = 9;
    game().player->score = 500;
    game().player->baseScore = 40000;
    ASSERT_TRUE(game().StartLevel(kBonusLevel, 2));
    EXPECT_EQ(game().levelNumber, kBonusLevel);
    EXPECT_EQ(game().stageNumber, 2);
    EXPECT_EQ(game().player->lives, 3);
    EXPECT_EQ(game().player->score, 0u);
    EXPECT_EQ(game().player->baseScore, 0u);
    ExpectPixelCountsOfThePicture();
}

TEST_F(StageStartTest, SameStageAgainKeepsTheScoreAndResetsTheStage)
{
    cGame& g = game();
    ASSERT_TRUE(g.StartLevel(7, 2));
    // What a played stage leaves behind.
    g.player->score = 5000;
    g.resultPoints[4] = 30;
    g.resultCounts[0] = 2;
    g.popupCount = 3;
    g.capturedTargetPixels = 100;
    g.capturedFreePixels = 200;
    g.invulnerableTime = 1;
    g.scoreFlashTime = 0.3f;
    g.diedThisStage = 1;
    g.modal = 1;
    // Leaves four points, so the five expected later show that the outline was rebuilt.
    g.fieldPoints.pop_back();
    g.powerUps.emplace_back().sprite = std::make_unique<cSprite>();
    g.explosions.push_back(std::make_unique<cSprite>());
    g.player->SetPosition({600, 35});
    // Together with the drawing flag below, this stands for a half-drawn line, which the restart
    // has to drop.
    g.player->lineCount = 3;
    g.player->drawing = 1;
    const size_t entities = g.entities.size();

    // kSameLevel for both arguments repeats level 7, stage 2 and keeps the 5000 points; the last
    // start in this test names stage 1 and clears them.
    ASSERT_TRUE(g.StartLevel(kSameLevel, kSameLevel));
    EXPECT_EQ(g.levelNumber, 7);
    EXPECT_EQ(g.stageNumber, 2);
    EXPECT_EQ(g.player->score, 5000u);
    EXPECT_EQ(g.resultPoints[4], 0u);
    EXPECT_EQ(g.resultCounts[0], 0u);
    EXPECT_EQ(g.popupCount, 0);
    EXPECT_EQ(g.capturedTargetPixels, 0u);
    EXPECT_EQ(g.capturedFreePixels, 0u);
    EXPECT_EQ(g.invulnerableTime, 0);
    EXPECT_EQ(g.scoreFlashTime, 0);
    EXPECT_EQ(g.diedThisStage, 0);
    EXPECT_EQ(g.modal, 0);
    EXPECT_EQ(g.fieldPoints.size(), 5u);
    EXPECT_TRUE(g.powerUps.empty());
    EXPECT_TRUE(g.explosions.empty());
    EXPECT_FALSE(g.IsPlayerDrawing());
    EXPECT_EQ(g.markerSprite->position.x, 512);
    // Where a marker that dies before it moves comes back.
    EXPECT_EQ(g.player->GetLinePoints()[0], (sVector2{512, 624}));
    EXPECT_EQ(g.entities.size(), entities) << "the same level's entities made afresh";

    ASSERT_TRUE(g.StartLevel(7, 1));
    EXPECT_EQ(g.player->score, 0u);
}

TEST_F(StageStartTest, TheGameTrackNeverRepeatsFromOneStartToTheNext)
{
    int previous = 0;
    // Twelve starts give eleven neighbouring pairs. A plain even draw from three tracks would
    // avoid a repeat in all of them in about one run out of 86, (2/3)^11. The initial 0 is no
    // valid track, so the first comparison cannot fail.
    for (int start = 0; start < 12; ++start)
    {
        ASSERT_TRUE(game().StartLevel(2, 1));
        const int track = game().lastMusicTrack;
        EXPECT_GE(track, 1);
        EXPECT_LE(track, 3);
        EXPECT_NE(track, previous);
        previous = track;
    }
}

TEST_F(StageStartTest, CatapultsTakeTheTriggersListedAfterThemInOrder)
{
    // Level 8, stage 1 lists catapult, trigger, catapult, trigger.
    ASSERT_TRUE(game().StartLevel(8, 1));
    const auto catapults = Catapults();
    ASSERT_EQ(catapults.size(), 2u);
    const auto& objects = game().levelDesc->objects;
    ASSERT_GE(objects.size(), 4u);
    std::vector<cSprite*> triggers;
    for (auto& object : objects)
        if (object->kind == eObjectKind_CatapultTrigger)
            triggers.push_back(object.get());
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(catapults[0]->GetTrigger(), triggers[0]);
    EXPECT_EQ(catapults[1]->GetTrigger(), triggers[1]);
}

TEST_F(FixtureStageTest, ATriggerBeforeItsCatapultStaysWithoutOne)
{
    // The first catapult takes the trigger at index 1. The trigger at index 2 neither replaces
    // that one nor is kept for the catapult at index 3, which ends up with none.
    WriteStage(0x00000000, {eObjectKind_Catapult, eObjectKind_CatapultTrigger, eObjectKind_CatapultTrigger,
                            eObjectKind_Catapult});
    ASSERT_TRUE(game().StartLevel(kBonusLevel, 1));
    const auto catapults = Catapults();
    ASSERT_EQ(catapults.size(), 2u);
    EXPECT_EQ(catapults[0]->GetTrigger(), game().levelDesc->objects[1].get());
    EXPECT_EQ(catapults[1]->GetTrigger(), nullptr);
    EXPECT_EQ(game().levelDesc->objects.size(), 4u) << "triggers make no entity";
}

TEST_F(FixtureStageTest, AnOpaquePictureIsAllTargetAndTroopersStartOnTheFirstCorner)
{
    WriteStage(0xFF336699, {eObjectKind_Trooper, eObjectKind_Decoration});
    ASSERT_TRUE(game().StartLevel(kBonusLevel, 1));
    EXPECT_EQ(game().targetPixels, kFieldPixelCount);
    EXPECT_EQ(game().freePixels, 0u);
    // Two objects but one entity: a decoration stays a plain sprite in the object list.
    ASSERT_EQ(game().entities.size(), 1u);
    const cSprite& trooper = *game().entities[0]->sprite;
    // WriteStage put the trooper at (100, 300), so finding it at (41, 35) shows that the start
    // moved it to the first corner.
    EXPECT_EQ(trooper.position.x, 41);
    EXPECT_EQ(trooper.position.y, 35);
    EXPECT_FALSE(game().levelDesc->objects[1]->IsPlaying()) << "decorations are not animated";
}

TEST_F(FixtureStageTest, AStageThatDoesNotLoadLeavesNoLevelAndTheGameNotCurrent)
{
    ASSERT_FALSE(game().StartLevel(kBonusLevel, 1));
    WriteStage(0x00000000, {eObjectKind_GreenDragon});
    ASSERT_TRUE(game().StartLevel(kBonusLevel, 1));
    // The successful start made the game current. With the pointer cleared, the check at the end
    // can tell whether the failing start sets it again.
    g_CurrentApp = nullptr;
    fs::remove("data/bonus1.lvl");

    EXPECT_FALSE(game().StartLevel(kSameLevel, kSameLevel));
    EXPECT_EQ(game().levelDesc, nullptr);
    // Entities point to sprites owned by the level description, so none may outlive it.
    EXPECT_TRUE(game().entities.empty());
    EXPECT_EQ(game().fieldPoints.size(), 5u);
    EXPECT_EQ(g_CurrentApp, nullptr);
}

} // namespace
