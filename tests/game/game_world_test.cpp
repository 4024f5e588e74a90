// The game object is made and unmade over the real content with every service in place.

#include "support/game_world.h"

#include <gtest/gtest.h>

TEST(GameWorldTest, TheGameIsMadeWithNoStageAndModal)
{
    cGameWorld world;
    ASSERT_TRUE(world.IsReady());
    EXPECT_EQ(world.Game().modal, 1);
    EXPECT_EQ(world.Game().levelDesc, nullptr);
    EXPECT_FALSE(world.Game().IsPlayerDrawing());
}
