// Troopers on the wall: the walk round the corners, the wall a capture leaves, and a field replaced
// by fewer points than the trooper's segment number.
#include "game/difficulty.h"
#include "game/trooper.h"
#include "support/entity_stage.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Trooper, WalksTheWallInTheFieldsOrderStoppingOnEveryCorner)
{
    cEntityStage stage(eDifficulty_Impossible); // 190 px/s
    ASSERT_TRUE(stage.IsReady());
    cEnemyTrooper& trooper = stage.AddEntity<cEnemyTrooper>(3, {975, 35});
    // 5 px before the corner: the frame ends on it, and the next one walks down the right side.
    stage.Step(trooper, 0.1f);
    EXPECT_EQ(trooper.sprite->position, (sVector2{980, 35}));
    EXPECT_EQ(trooper.wallSegment, 1u);
    stage.Step(trooper, 0.1f);
    EXPECT_EQ(trooper.sprite->position, (sVector2{980, 54}));

    // However long a frame, it walks no further than the end of its segment.
    const struct
    {
        sVector2 corner;
        uint32_t segment;
    } lap[] = {{{980, 624}, 2}, {{41, 624}, 3}, {{41, 35}, 0}, {{980, 35}, 1}};
    for (const auto& corner : lap)
    {
        stage.Step(trooper, 100);
        EXPECT_EQ(trooper.sprite->position, corner.corner);
        EXPECT_EQ(trooper.wallSegment, corner.segment);
    }

    stage.Run(trooper, 0.1f, 1, true);
    EXPECT_EQ(trooper.sprite->position, (sVector2{980, 35}));
}

TEST(Trooper, WalksOnAlongTheWallACaptureLeavesThroughIt)
{
    cEntityStage stage(eDifficulty_Impossible);
    ASSERT_TRUE(stage.IsReady());
    cEnemyTrooper& trooper = stage.AddEntity<cEnemyTrooper>(3, {500, 100});
    cEnemyTrooper& cutOff = stage.AddEntity<cEnemyTrooper>(3, {700, 35});
    // The top right corner captured: the new wall runs down x = 500 through the first trooper.
    const std::vector<sVector2> field = {{41, 35},   {500, 35}, {500, 300}, {980, 300},
                                         {980, 624}, {41, 624}, {41, 35}};
    stage.Game().fieldPoints = field;
    uint32_t segment = 99;
    EXPECT_FALSE(cutOff.FindWallSegment(field, segment));
    ASSERT_TRUE(trooper.FindWallSegment(field, trooper.wallSegment));
    EXPECT_EQ(trooper.wallSegment, 1u);
    stage.Step(trooper, 0.1f);
    EXPECT_EQ(trooper.sprite->position, (sVector2{500, 119}));
    EXPECT_FALSE(trooper.HitsPolyline(field.data(), uint32_t(field.size())));
}

TEST(Trooper, FindsItsPlaceAgainOnAFieldOfFewerPoints)
{
    cEntityStage stage(eDifficulty_Impossible);
    ASSERT_TRUE(stage.IsReady());
    // Segment 5 of a seven-point field, the left side; the field then becomes the rectangle again.
    cEnemyTrooper& trooper = stage.AddEntity<cEnemyTrooper>(3, {41, 300});
    trooper.wallSegment = 5;
    stage.Step(trooper, 0.1f);
    EXPECT_EQ(trooper.wallSegment, 3u);
    EXPECT_EQ(trooper.sprite->position, (sVector2{41, 281}));

    // Off the new wall altogether, it goes on from the first segment.
    cEnemyTrooper& stray = stage.AddEntity<cEnemyTrooper>(3, {500, 300});
    stray.wallSegment = 7;
    stage.Step(stray, 0.1f);
    EXPECT_EQ(stray.wallSegment, 1u);
    EXPECT_EQ(stray.sprite->position, (sVector2{980, 35}));
}
