/*
 * Compares a sprite field by field with one row of a layout table, so that each mismatch is
 * reported on its own.
 */
#include "support/sprite_cut.h"

#include "framework/sprite.h"
#include "framework/texture_manager.h"

#include <gtest/gtest.h>

void ExpectSpriteCut(const cSprite* sprite, const sSpriteCut& cut)
{
    // The fatal check returns here on null, before the reads below.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture, g_TextureManager->GetTexture(cut.picture));
    EXPECT_EQ(sprite->position.x, cut.x);
    EXPECT_EQ(sprite->position.y, cut.y);
    EXPECT_EQ(sprite->frameWidth, cut.width);
    EXPECT_EQ(sprite->frameHeight, cut.height);
    EXPECT_EQ(sprite->sourceX, cut.u);
    EXPECT_EQ(sprite->sourceY, cut.v);
}
