// The texture cache over a "textures" folder made per test: the path rule, the .dds-then-.tga search,
// the cache, the error texture and reload/unload.
#include "framework/texture_manager.h"

#include "support/headless_renderer.h"
#include "support/picture_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using testsupport::WriteDdsFile;
using testsupport::WriteTgaFile;

namespace
{

// Gives the width * height texels the picture writers expect, all of one ARGB value. The cast
// makes the product a size_t before it can be cut to 32 bits.
std::vector<uint32_t> Solid(uint32_t width, uint32_t height, uint32_t argb)
{
    return std::vector<uint32_t>(size_t(width) * height, argb);
}

// Reads one texel back through a lock of the whole surface, which is released before returning so
// that the texture can be locked again.
uint32_t TexelAt(cGpuTexture* texture, uint32_t x, uint32_t y)
{
    sLockedRect locked;
    EXPECT_EQ(texture->Lock(nullptr, &locked), eGpuResult::Ok);
    // The pitch is in bytes and a texel takes four, so a pitch of 16 puts texel (3, 1) at element
    // 1 * 4 + 3 = 7. Going by the pitch rather than the width keeps this right when rows are
    // padded.
    const uint32_t texel = locked.bits[size_t(y) * (locked.pitch / 4) + x];
    texture->Unlock();
    return texel;
}

// Each test runs in its own folder holding "textures", with the renderer's device.
class TextureManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderer.IsReady());
        folder.MakeCurrent();
        fs::create_directory("textures");
        // Created last, once the device has proved ready and the current folder holds "textures".
        manager = std::make_unique<cTextureManager>();
    }
    std::string Texture(const char* name) const { return (folder.Path() / "textures" / name).string(); }
    cGpuTexture* ErrorTexture() { return manager->GetTexture("errorTexture"); }

    cHeadlessRenderer renderer;
    cTempFolder folder{"dorvek_textures"};
    // Declared after the renderer and the folder, so it is destroyed before either of them.
    std::unique_ptr<cTextureManager> manager;
};

} // namespace

TEST(TexturePath, ExtensionIsReplacedInTheFileNameOnly)
{
    // Counted out: 9 + 1010 + 4 = 1023 characters, and the terminating zero makes 1024. One more
    // letter has to give an empty path, not a shortened one.
    const std::string longest(1010, 'a'); // "textures\" + 1010 + ".dds" fills the 1024-byte buffer
    const struct
    {
        const char* folder;
        std::string name, path;
    } cases[] = {
        {"textures", "player.tga", "textures\\player.dds"},
        {"textures", "map", "textures\\map.dds"},
        {"textures", "a.b.tga", "textures\\a.b.dds"},
        {"my.textures", "map", "my.textures\\map.dds"}, // a folder's '.' is not the extension
        {"textures", longest, "textures\\" + longest + ".dds"},
        {"textures", longest + "a", ""}, // does not fit
        {"textures", "../save.tga", ""},  // a name from a level file may not leave the folder
        {"textures", "sub/map.tga", ""},
        {"textures", "sub\\map.tga", ""},
        {"textures", "map..tga", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormTexturePath(c.folder, c.name.c_str()), c.path) << c.name.substr(0, 40);
}

TEST_F(TextureManagerTest, ErrorTextureFollowsItsTexelRule)
{
    cGpuTexture* error = ErrorTexture();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetWidth(), 128u);
    EXPECT_EQ(error->GetHeight(), 128u);
    sLockedRect locked;
    ASSERT_EQ(error->Lock(nullptr, &locked), eGpuResult::Ok);
    int wrong = 0;
    for (uint32_t i = 0; i < 128 * 128; ++i)
    {
        // The index runs on across rows, so the stripes slant: texels 0 to 13 are orange, 14 to 25
        // black, and row 1 starts at 128 % 26 = 24, inside a black stripe.
        const uint32_t expected = i % 26 >= 14 ? 0xFF000000 : 0xFFFF8000;
        // Mismatches are summed so that a broken pattern gives one failure instead of up to 16384.
        wrong += locked.bits[(i / 128) * (locked.pitch / 4) + i % 128] != expected;
    }
    error->Unlock();
    EXPECT_EQ(wrong, 0);
    // The error texture is itself an entry of the cache, which the counts in the later tests
    // include.
    EXPECT_EQ(manager->GetCount(), 1u);
}

TEST_F(TextureManagerTest, LoadsOnceAndServesTheCacheWithoutTheDisk)
{
    ASSERT_TRUE(WriteTgaFile(Texture("map.tga"), 4, 2, Solid(4, 2, 0xFF112233)));
    cGpuTexture* first = manager->GetTexture("map.tga");
    ASSERT_NE(first, ErrorTexture());
    EXPECT_EQ(TexelAt(first, 3, 1), 0xFF112233u);
    // With the file gone, only the cache can still answer with the same pointer.
    fs::remove(Texture("map.tga"));
    EXPECT_EQ(manager->GetTexture("map.tga"), first);
    EXPECT_EQ(manager->GetCount(), 2u);
}

TEST_F(TextureManagerTest, DdsIsTriedBeforeTga)
{
    ASSERT_TRUE(WriteTgaFile(Texture("pic.tga"), 2, 2, Solid(2, 2, 0xFF0000FF)));
    ASSERT_TRUE(WriteDdsFile(Texture("pic.dds"), 2, 2, Solid(2, 2, 0xFF00FF00)));
    ASSERT_TRUE(WriteTgaFile(Texture("plain.tga"), 2, 2, Solid(2, 2, 0xFFFF0000)));
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // manager looks for them.
    std::ofstream(Texture("broken.dds")) << "DDS not really";
    ASSERT_TRUE(WriteTgaFile(Texture("broken.tga"), 2, 2, Solid(2, 2, 0xFF123456)));

    // Green is the .dds content: the extension asked for does not decide which file is tried
    // first.
    EXPECT_EQ(TexelAt(manager->GetTexture("pic.tga"), 0, 0), 0xFF00FF00u);
    cGpuTexture* asDds = manager->GetTexture("pic.dds");
    EXPECT_NE(asDds, manager->GetTexture("pic.tga")); // names are compared exactly: two entries
    EXPECT_EQ(TexelAt(manager->GetTexture("plain"), 0, 0), 0xFFFF0000u);
    EXPECT_EQ(TexelAt(manager->GetTexture("broken.tga"), 0, 0), 0xFF123456u); // a malformed .dds falls back
}

TEST_F(TextureManagerTest, PicturesAreRoundedUpToPowersOfTwo)
{
    ASSERT_TRUE(WriteTgaFile(Texture("odd.tga"), 100, 60, Solid(100, 60, 0xFFABCDEF)));
    cGpuTexture* texture = manager->GetTexture("odd.tga");
    EXPECT_EQ(texture->GetWidth(), 128u);
    EXPECT_EQ(texture->GetHeight(), 64u);
    // The far corner carries the picture's colour too, so the picture fills the enlarged 128 by 64
    // surface and leaves no blank margin.
    EXPECT_EQ(TexelAt(texture, 127, 63), 0xFFABCDEFu);
}

TEST_F(TextureManagerTest, MissingPictureIsCachedAsTheErrorTextureUntilReloaded)
{
    EXPECT_EQ(manager->GetTexture("absent.tga"), ErrorTexture());
    EXPECT_EQ(manager->GetCount(), 2u);
    ASSERT_TRUE(WriteTgaFile(Texture("absent.tga"), 2, 2, Solid(2, 2, 0xFF445566)));
    EXPECT_EQ(manager->GetTexture("absent.tga"), ErrorTexture()); // not looked for again
    // The second argument forces a reload. It replaces what the entry holds, so the count stays at
    // two.
    cGpuTexture* reloaded = manager->GetTexture("absent.tga", true);
    EXPECT_EQ(TexelAt(reloaded, 0, 0), 0xFF445566u);
    EXPECT_EQ(manager->GetCount(), 2u);

    // A reload goes back to the disk for a loaded picture too.
    ASSERT_TRUE(WriteTgaFile(Texture("absent.tga"), 2, 2, Solid(2, 2, 0xFF778899)));
    EXPECT_EQ(TexelAt(manager->GetTexture("absent.tga", true), 0, 0), 0xFF778899u);
    EXPECT_EQ(manager->GetCount(), 2u);
}

TEST_F(TextureManagerTest, NameLeavingTheFolderGivesTheErrorTexture)
{
    // The file really exists one level up, so the error texture below comes from the refused name
    // and not from a failed search.
    ASSERT_TRUE(WriteTgaFile((folder.Path() / "outside.tga").string(), 2, 2, Solid(2, 2, 0xFF010203)));
    EXPECT_EQ(manager->GetTexture("../outside.tga"), ErrorTexture());
    EXPECT_EQ(manager->GetTexture("..\\outside.tga"), ErrorTexture());
}

TEST_F(TextureManagerTest, UnloadDropsTheEntryButNeverTheErrorTexture)
{
    ASSERT_TRUE(WriteTgaFile(Texture("map.tga"), 2, 2, Solid(2, 2, 0xFF112233)));
    manager->GetTexture("map.tga");
    manager->GetTexture("absent.tga");
    manager->Unload("errorTexture");
    // The three are the error texture, "map.tga" and "absent.tga"; unloading the error texture by
    // name has changed nothing.
    EXPECT_EQ(manager->GetCount(), 3u);
    manager->Unload("absent.tga"); // drops one share of the error texture, which stays
    manager->Unload("map.tga");
    manager->Unload("never.tga");
    EXPECT_EQ(manager->GetCount(), 1u);
    // Reading a texel shows that the surface itself outlived the unloading of "absent.tga", not
    // just its entry.
    EXPECT_EQ(TexelAt(ErrorTexture(), 0, 0), 0xFFFF8000u);
    EXPECT_EQ(TexelAt(manager->GetTexture("map.tga"), 0, 0), 0xFF112233u); // loaded anew
}
