// The level reader's sprite side: what the stage start gets from a level
// file, with the real texture manager over a "textures" folder per test.

#include "framework/sprite_registry.h"
#include "framework/texture_manager.h"
#include "game/level_desc.h"
#include "game/level_loader.h"
#include "game/object_kind.h"
#include "support/file_bytes.h"
#include "support/headless_renderer.h"
#include "support/level_bytes.h"
#include "support/picture_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

namespace fs = std::filesystem;
using testsupport::cLevelBytes;

// Each test runs in a temp folder with its own registry and texture manager, so relative paths
// reach the files the test wrote and the sprite counts start from an empty registry.
class LevelDescTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A failure here skips the rest of SetUp and the test body, but TearDown still runs, with
        // textures still null.
        ASSERT_TRUE(renderer.IsReady());
        folder.MakeCurrent();
        fs::create_directory("textures");
        fs::create_directory("data");
        g_SpriteRegistry = &registry;
        textures = std::make_unique<cTextureManager>();
        g_TextureManager = textures.get();
    }
    void TearDown() override
    {
        // Descriptions held in a test body are already gone here, so their sprites were deleted
        // while the registry and the manager were still installed.
        textures.reset();
        g_TextureManager = nullptr;
        g_SpriteRegistry = nullptr;
    }
    static void Picture(const char* name, uint32_t argb)
    {
        // All 16 texels get one colour, so reading a single texel later tells which version of a
        // file a texture was loaded from.
        ASSERT_TRUE(testsupport::WriteTgaFile(std::string("textures/") + name, 4, 4,
                                              std::vector<uint32_t>(16, argb)));
    }
    static uint32_t FirstTexel(cGpuTexture* texture)
    {
        sLockedRect locked;
        // ASSERT_EQ needs a void function, so a helper that returns the texel has to use
        // EXPECT_EQ.
        EXPECT_EQ(texture->Lock(nullptr, &locked), eGpuResult::Ok);
        uint32_t texel = locked.bits[0];
        texture->Unlock();
        return texel;
    }
    std::unique_ptr<sLevelDesc> Load(const std::vector<uint8_t>& record)
    {
        WriteFileBytes("data/test.lvl", testsupport::LevelFile(record));
        return loader.Load("data/test.lvl");
    }

    cHeadlessRenderer renderer;
    cSpriteRegistry registry;
    std::unique_ptr<cTextureManager> textures;
    cLevelLoader loader;
    cTempFolder folder{"dorvek_level_desc"};
};

TEST_F(LevelDescTest, BuildsPicturesObjectSpritesAndZonesWithoutStartingAnything)
{
    Picture("meadow.tga", 0xFF00FF00);
    // The record never names this file: the loader derives it from "meadow.tga". Its grey differs
    // from the green so that a mix-up of the two would show.
    Picture("meadow_b.tga", 0xFF808080);
    Picture("dragon.tga", 0xFFFF0000);
    cLevelBytes record;
    record.Name("meadow.tga").F32(240);
    // Three zone lists, each led by its polygon count: none, then one triangle (a point count of 3
    // and six floats), then none.
    record.U8(0).U8(1).U32(3).F32(100).F32(110).F32(200).F32(110).F32(150).F32(190).U8(0);
    record.U32(3);
    // The arguments are x, y, rotation, frame width and height, frames per second, columns, rows
    // and kind, as the checks on the first sprite below confirm.
    record.Object(300, 250, 45, 64, 64, 12, 10, 1, eObjectKind_GreenDragon);
    record.Object(600, 400, 0, 0, 0, 0, 0, 0, 9);
    record.Object(700, 500, 90, 128, 128, 10, 10, 1, eObjectKind_Boss);
    // Texture names follow all the object records, in object order. "deco.tga" is not written,
    // which puts the second object on the fallback texture.
    record.Name("dragon.tga").Name("deco.tga").Name("dragon.tga");

    auto desc = Load(record.bytes);
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->imageName, "meadow.tga");
    EXPECT_EQ(desc->timeLimit, 240);
    // The picture files are 4 by 4, yet both sprites must cover 1024 by 768 around its centre, so
    // the size does not come from the file.
    for (cSprite* picture : {desc->image.get(), desc->imageB.get()})
    {
        EXPECT_EQ(picture->frameWidth, 1024);
        EXPECT_EQ(picture->frameHeight, 768);
        EXPECT_EQ(picture->position.x, 512);
        EXPECT_EQ(picture->position.y, 384);
    }
    EXPECT_EQ(desc->image->texture, textures->GetTexture("meadow.tga"));
    EXPECT_EQ(desc->imageB->texture, textures->GetTexture("meadow_b.tga"));
    EXPECT_EQ(FirstTexel(desc->imageB->texture), 0xFF808080u);

    EXPECT_TRUE(desc->zones[0].empty());
    ASSERT_EQ(desc->zones[1].size(), 1u);
    ASSERT_EQ(desc->zones[1][0].count, 3u);
    EXPECT_EQ(desc->zones[1][0].points[2].x, 150);
    EXPECT_EQ(desc->zones[1][0].points[2].y, 190);
    EXPECT_TRUE(desc->zones[2].empty());

    ASSERT_EQ(desc->objects.size(), 3u);
    const cSprite& dragon = *desc->objects[0];
    EXPECT_EQ(dragon.kind, eObjectKind_GreenDragon);
    EXPECT_EQ(dragon.texture, textures->GetTexture("dragon.tga"));
    EXPECT_EQ(dragon.frameWidth, 64);
    EXPECT_EQ(dragon.frameHeight, 64);
    EXPECT_EQ(dragon.position.x, 300);
    EXPECT_EQ(dragon.position.y, 250);
    EXPECT_EQ(dragon.rotation, 45);
    EXPECT_EQ(dragon.framesPerSecond, 12);
    EXPECT_EQ(dragon.columns, 10);
    EXPECT_EQ(dragon.rows, 1);
    EXPECT_EQ(desc->objects[1]->kind, eObjectKind_Decoration) << "kind 9 loads as a decoration";
    EXPECT_EQ(desc->objects[1]->texture, textures->GetTexture("errorTexture")) << "a missing picture";
    EXPECT_EQ(desc->objects[2]->kind, eObjectKind_Boss);
    for (const auto& sprite : desc->objects)
    {
        // Loading only describes the stage; making and playing the sprites is left to whoever
        // starts it.
        EXPECT_EQ(sprite->flags & SPRITE_MADE, 0);
        EXPECT_FALSE(sprite->IsPlaying());
    }
    // The object with the missing picture counts too, since it still gets a sprite.
    EXPECT_EQ(registry.GetCount(), 5) << "two pictures and three objects";
    desc.reset();
    EXPECT_EQ(registry.GetCount(), 0) << "the description deletes its sprites";
}

// The game edits the picture's alpha during play; each load must start from
// the file again, while the companion comes from the cache.
TEST_F(LevelDescTest, PictureIsReloadedFromItsFileButTheCompanionIsNot)
{
    Picture("lake.tga", 0xFF0000FF);
    Picture("lake_b.tga", 0xFF0000FF);
    // Both names are put in the cache while their files are blue. Without that, the yellow read
    // below would not prove a reload.
    cGpuTexture* cachedCompanion = textures->GetTexture("lake_b.tga");
    ASSERT_EQ(FirstTexel(textures->GetTexture("lake.tga")), 0xFF0000FFu);
    Picture("lake.tga", 0xFFFFFF00);
    Picture("lake_b.tga", 0xFFFFFF00);

    auto desc = Load(testsupport::PlainLevelRecord("lake.tga"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(FirstTexel(desc->image->texture), 0xFFFFFF00u);
    // The same texture object as before the file was overwritten, so the companion was served from
    // the cache.
    EXPECT_EQ(desc->imageB->texture, cachedCompanion);
}

TEST_F(LevelDescTest, MissingPicturesStillLoadAndAMalformedFileLoadsNothing)
{
    auto desc = Load(testsupport::PlainLevelRecord("nowhere.tga"));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->image->texture, textures->GetTexture("errorTexture"));
    EXPECT_EQ(desc->imageB->texture, textures->GetTexture("errorTexture"));
    // The length prefix promises 40 characters and only 5 follow.
    EXPECT_EQ(Load(cLevelBytes().U32(40).Text("x.tga").bytes), nullptr);
    EXPECT_EQ(loader.Load("data/missing.lvl"), nullptr);
}

} // namespace
