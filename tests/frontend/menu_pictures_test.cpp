// The main menu, the options and the world map as the player sees them, drawn headless over the
// run folder's pictures and fonts. Each frame is written into the build folder as a PNG
// (build/pictures/menu_*.png) to be looked at; the difficulty screen, its chooser, the exit question
// and the story panel are drawn too, and the map half-way through a capture.
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "support/menu_world.h"
#include "support/png_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

namespace
{

class MenuPictures : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        std::strcpy(world.Profile().name, "Aldric");
    }

    sGpuPixels Frame(const std::string& name)
    {
        const sGpuPixels frame = world.Renderer().DrawFrame([&] { menu.Draw(); });
        const std::filesystem::path folder = std::filesystem::path(DORVEK_RUN_DIR).parent_path() / "pictures";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(WritePng((folder / ("menu_" + name + ".png")).c_str(), frame));
        return frame;
    }

    cMenuWorld world;
    cMenu& menu = world.Menu();
};

// The menu's dark red text, blended onto the background: red well above green and blue.
bool IsMenuRed(uint32_t pixel)
{
    const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
    return r > 100 && r > 2 * g && r > 2 * b;
}

int CountRed(const sGpuPixels& frame, int x, int y, int width, int height)
{
    int count = 0;
    for (int py = y; py < y + height; ++py)
        for (int px = x; px < x + width; ++px)
            count += IsMenuRed(frame.At(uint32_t(px), uint32_t(py)));
    return count;
}

TEST_F(MenuPictures, MainMenu)
{
    menu.ShowMainMenu();
    const sGpuPixels frame = Frame("main");
    // The greeting with the player's title and name, over the column of buttons.
    EXPECT_GT(CountRed(frame, 604, 248, 337, 80), 200);
    // "BONUS LEVELS" on its panel, above the two bonus buttons' captions.
    EXPECT_GT(CountRed(frame, 200, 367, 180, 30), 50);
    EXPECT_GT(CountRed(frame, 105, 440, 170, 64), 50);
    EXPECT_GT(CountRed(frame, 285, 440, 170, 64), 50);
}

TEST_F(MenuPictures, Options)
{
    menu.HideAllScreens();
    menu.Screen(eMenuScreen_Options).flags = 0;
    g_ProfileStore.musicVolume = 60;
    g_ProfileStore.effectsVolume = 100;
    const sGpuPixels frame = Frame("options");
    // The two percentages between their arrows.
    EXPECT_GT(CountRed(frame, 835, 364, 51, 48), 30);
    EXPECT_GT(CountRed(frame, 835, 412, 51, 48), 30);
}

TEST_F(MenuPictures, WorldMapWithSomeRegionsCaptured)
{
    sProfile& profile = world.Profile();
    profile.completedMask[0] = 0b1011111; // regions 0-4 and 6
    profile.perfectStages[0][0] = 1;
    profile.perfectStages[0][4] = 0b10;
    menu.ShowMap(kNoRegion);
    const sGpuPixels captured = Frame("map");

    // A captured region is shown in colour, a region still to be won greyed.
    const auto saturation = [](uint32_t pixel)
    {
        const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
        return std::max({r, g, b}) - std::min({r, g, b});
    };
    menu.Screen(eMenuScreen_WorldMap).flags = 0;
    profile.completedMask[0] = 0;
    menu.ShowMap(kNoRegion);
    const sGpuPixels fresh = Frame("map_new");
    int moreColourful = 0;
    for (int y = 500; y < 560; y += 4)
        for (int x = 60; x < 140; x += 4)
            moreColourful += saturation(captured.At(uint32_t(x), uint32_t(y))) >
                             saturation(fresh.At(uint32_t(x), uint32_t(y))) + 10;
    EXPECT_GT(moreColourful, 100);

    // Region 4 just won: half-way through its capture, its colour and markers fading in under the
    // game's sparkles.
    profile.completedMask[0] = 0b1011111;
    menu.ShowMap(4);
    menu.UpdateCaptureAnimation(0.9f);
    // The drawing shows the overlay for the frame after it.
    world.Renderer().DrawFrame([&] { menu.Draw(); });
    Frame("map_capture");
}

} // namespace

TEST_F(MenuPictures, DifficultyChooserExitQuestionAndStory)
{
    world.Profile().completedMask[0] = 0xFFF;
    world.Profile().completedMask[1] = 1;
    menu.HideAllScreens();
    menu.Screen(eMenuScreen_Difficulty).flags = 0;
    // Each row's name and completion, left and right on its field.
    const sGpuPixels difficulty = Frame("difficulty");
    for (int d = 0; d < 4; ++d)
    {
        EXPECT_GT(CountRed(difficulty, 697, 376 + 21 * d, 60, 19), 20) << "row " << d;
        EXPECT_GT(CountRed(difficulty, 800, 376 + 21 * d, 50, 19), 20) << "row " << d;
    }
    // The chooser over it, its four names on the panel, and the depth test back on after it.
    menu.Screen(eMenuScreen_DifficultyChooser).flags = 0;
    const sGpuPixels chooser = Frame("chooser");
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(CountRed(chooser, 416, 346 + 30 * i, 200, 28), 40) << "choice " << i;
    menu.ShowMainMenu();
    menu.Box(eMenuBox_Exit).flags = 0;
    EXPECT_GT(CountRed(Frame("exit"), 342, 323, 340, 95), 200);
    menu.ShowMap(kNoRegion);
    menu.Screen(eMenuScreen_Story).flags = 0;
    menu.story = L"Long ago the twelve regions of Dorvek lay green and bright under their banners. Then the "
                 L"dark wyrm Kevrod woke beneath the Ember Cliffs.\n\nTake up the enchanted quill.";
    EXPECT_GT(CountRed(Frame("story"), 285, 234, 450, 259), 500);
}
