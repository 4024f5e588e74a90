// The main menu, the options and the world map as the player sees them, drawn headless over the
// run folder's pictures and fonts. Each frame is written into the build folder as a PNG
// (build/pictures/menu_*.png) to be looked at; the difficulty screen, its chooser, the exit question
// and the story panel are drawn too, and the map half-way through a capture, the achievements with
// some medals earned, the two halls of fame, the splash, and the ending's text and credits.
#include "framework/application.h"
#include "framework/input.h"
#include "framework/language.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "game/game.h"
#include "platform/input.h"
#include "support/instant_fades.h"
#include "support/menu_world.h"
#include "support/png_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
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

// Back from a bonus level by the pause screen's quit, the main menu lights its focus only: the bonus
// button the player clicked (which keeps its look into play) shows as it did before it was hovered.
TEST_F(MenuPictures, MainMenuBackFromABonusLevelLightsOnlyItsFocus)
{
    cInstantFades fades;
    g_CurrentApp = g_Menu;
    menu.ShowMainMenu();
    const sGpuPixels before = world.Renderer().DrawFrame([&] { menu.Draw(); });
    cWindowButton* bonus = menu.bonusButtons[0];
    ASSERT_NE(bonus, nullptr);

    world.MoveCursor(int(bonus->GetX()) + 20, int(bonus->GetY()) + 20);
    world.InputFrame();
    SimulateMouseButtonForTests(0, true);
    world.InputFrame();
    SimulateMouseButtonForTests(0, false);
    ASSERT_EQ(g_CurrentApp, g_Game);
    ASSERT_EQ(bonus->GetState(), kButtonHovered);
    // The pointer goes its own way in play; the pause screen's quit leads back.
    g_Input->SetCursorPosition(512, 600);
    static_cast<cWindowButton*>(g_Game->screens[eGameScreen_Pause]->GetChild(2))->Click();
    ASSERT_EQ(g_CurrentApp, g_Menu);

    const sGpuPixels after = Frame("main_back_from_bonus");
    EXPECT_EQ(bonus->GetState(), kButtonNormal);
    int changed = 0;
    for (uint32_t y = uint32_t(bonus->GetY()); y < uint32_t(bonus->GetY()) + 64; ++y)
        for (uint32_t x = uint32_t(bonus->GetX()); x < uint32_t(bonus->GetX()) + 170; ++x)
            changed += after.At(x, y) != before.At(x, y);
    EXPECT_EQ(changed, 0);
    g_CurrentApp = nullptr;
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

TEST_F(MenuPictures, AchievementsShowTheUnlockedIconsOnTheirMedallions)
{
    // Every other achievement unlocked, one in progress (its icon stays hidden).
    for (int i = 0; i < 12; i += 2)
        world.Profile().achievements[i] = 255;
    world.Profile().achievements[3] = 40;
    menu.ShowAchievements();
    const sGpuPixels unlocked = Frame("achievements");
    std::memset(world.Profile().achievements, 0, sizeof world.Profile().achievements);
    menu.ShowAchievements();
    const sGpuPixels locked = world.Renderer().DrawFrame([&] { menu.Draw(); });
    for (int i = 0; i < 12; ++i)
    {
        const int x = 161 + 414 * (i / 6), y = 254 + 74 * (i % 6);
        int changed = 0;
        for (int py = y - 24; py < y + 24; ++py)
            for (int px = x - 24; px < x + 24; ++px)
                changed += unlocked.At(uint32_t(px), uint32_t(py)) != locked.At(uint32_t(px), uint32_t(py));
        if (i % 2 == 0)
            EXPECT_GT(changed, 1000) << "icon " << i;
        else
            EXPECT_EQ(changed, 0) << "icon " << i;
    }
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
    // The longest question runs nearly the width of the box's text band, the hint wraps in it.
    menu.Box(eMenuBox_Exit).flags = kWindowHidden;
    menu.Box(eMenuBox_Tutorial).flags = 0;
    EXPECT_GT(CountRed(Frame("tutorial_question"), 342, 323, 340, 95), 200);
    menu.Box(eMenuBox_Tutorial).flags = kWindowHidden;
    menu.ShowDifficultyScreen();
    menu.Box(eMenuBox_DifficultyHint).flags = 0;
    EXPECT_GT(CountRed(Frame("difficulty_hint"), 342, 323, 340, 95), 200);
    menu.Box(eMenuBox_DifficultyHint).flags = kWindowHidden;
    menu.ShowMap(kNoRegion);
    menu.Screen(eMenuScreen_Story).flags = 0;
    menu.story = L"Long ago the twelve regions of Dorvek lay green and bright under their banners. Then the "
                 L"dark wyrm Kevrod woke beneath the Ember Cliffs.\n\nTake up the enchanted quill.";
    EXPECT_GT(CountRed(Frame("story"), 285, 234, 450, 259), 500);
}

namespace
{

// How far two frames differ inside a band of rows: the summed channel differences and the box of
// the pixels that differ (right is -1 when none does).
struct sDifference
{
    int64_t sum = 0;
    sRect box{1 << 20, 1 << 20, -1, -1};
};

sDifference Difference(const sGpuPixels& a, const sGpuPixels& b, int top = 0, int bottom = 768)
{
    sDifference d;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 1024; ++x)
        {
            const uint32_t p = a.At(uint32_t(x), uint32_t(y)), q = b.At(uint32_t(x), uint32_t(y));
            int pixel = 0;
            for (int shift = 0; shift < 24; shift += 8)
                pixel += std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF));
            if (pixel == 0)
                continue;
            d.sum += pixel;
            d.box = {std::min(d.box.left, x), std::min(d.box.top, y), std::max(d.box.right, x + 1),
                     std::max(d.box.bottom, y + 1)};
        }
    return d;
}

} // namespace

TEST_F(MenuPictures, HighScoresWithTheirRowsAndEmptyOnes)
{
    g_ProfileStore.profiles.resize(3);
    g_CurrentProfile = &g_ProfileStore.profiles[0];
    std::strcpy(g_ProfileStore.profiles[0].name, "Aldric");
    g_ProfileStore.profiles[0].totalScore[0] = 1234567;
    g_ProfileStore.profiles[0].totalScore[3] = 98765;
    std::strcpy(g_ProfileStore.profiles[1].name, "Ragnhildur");
    g_ProfileStore.profiles[1].totalScore[1] = 2345678;
    std::strcpy(g_ProfileStore.profiles[2].name, "J\xC3\xB3zsef");
    g_ProfileStore.profiles[2].totalScore[2] = 51000;
    menu.ShowHighScores();
    const sGpuPixels frame = Frame("high_scores");
    // Every row has its name (or "Anonymous") in its column and its score in the other.
    for (int i = 0; i < kHighScoreRowCount; ++i)
    {
        const int y = 353 + 21 * i;
        EXPECT_GT(CountRed(frame, 636, y, 191, 19), 20) << "row " << i;
        EXPECT_GT(CountRed(frame, 842, y, 63, 19), 5) << "row " << i;
        // Nothing runs out of the table on the left.
        EXPECT_EQ(CountRed(frame, 620, y, 14, 19), 0) << "row " << i;
    }
}

TEST_F(MenuPictures, AchievementsShowTheMedalsEarnedOnTheirCircles)
{
    menu.ShowAchievements();
    const sGpuPixels none = world.Renderer().DrawFrame([&] { menu.Draw(); });
    for (int i : {0, 7, 11})
        world.Profile().achievements[i] = 255;
    menu.ShowAchievements();
    const sGpuPixels earned = Frame("achievements");
    // Each medal covers its circle, left of its name: column i / 6 at x 161 or 575, row i % 6.
    for (int i = 0; i < 12; ++i)
    {
        const int x = 161 + 414 * (i / 6) - 32, y = 254 + 74 * (i % 6) - 32;
        const sDifference medal = Difference(earned, none, y, y + 64);
        const bool shown = medal.box.right >= x && medal.box.left < x + 64;
        EXPECT_EQ(shown, i == 0 || i == 7 || i == 11) << "medal " << i;
        if (shown)
        {
            EXPECT_GT(medal.box.left, x - 8) << "medal " << i;
        }
    }
}

TEST_F(MenuPictures, OnlineHallOverTheHighScores)
{
    menu.ShowHighScores();
    menu.ShowOnlineHallOfFame(false);
    const wchar_t* names[] = {L"Aldric", L"Brunhild of the Misty Vale", L"Czes\u0142aw", L"Dagny"};
    menu.rowCount = kOnlineRowCount;
    for (int i = 0; i < kOnlineRowCount; ++i)
    {
        sOnlineScoreRow& row = menu.onlineRows[size_t(i)];
        row.rank = 1 + i * 37;
        row.score = 2500000 - 123457 * i;
        std::wcsncpy(row.name, names[i % 4], 63);
    }
    menu.onlineRows[5].rank = 12345;
    std::wcsncpy(menu.onlineRows[5].name, L"An exceedingly long display name that the row must clip", 63);
    const sGpuPixels frame = Frame("online_hall");
    for (int i = 0; i < kOnlineRowCount; ++i)
    {
        EXPECT_GT(CountRed(frame, 290, 280 + 20 * i, 320, 20), 20) << "row " << i;
        EXPECT_GT(CountRed(frame, 640, 280 + 20 * i, 90, 20), 10) << "row " << i;
        // The scores end at x 730; a long name is clipped before them.
        EXPECT_EQ(CountRed(frame, 731, 280 + 20 * i, 30, 20), 0) << "row " << i;
        EXPECT_EQ(CountRed(frame, 611, 280 + 20 * i, 20, 20), 0) << "row " << i;
    }
    for (int page = 1; page < 3; ++page)
    {
        menu.ShowOnlineHallOfFame(true);
        Frame("online_hall_" + std::to_string(page));
    }
}

TEST_F(MenuPictures, Splash)
{
    menu.splashSprite = std::make_unique<cSprite>();
    menu.splashSprite->frameWidth = 1024;
    menu.splashSprite->frameHeight = 768;
    menu.splashSprite->position = {512, 384};
    menu.splashSprite->texture = g_TextureManager->GetTexture("olvaren_logo");
    menu.splashSprite->CreateDeviceObjects();
    // Only the picture is drawn, over the whole screen.
    menu.ShowMainMenu();
    const sGpuPixels splash = Frame("splash");
    menu.splashSprite.reset();
    EXPECT_GT(Difference(splash, world.Renderer().DrawFrame([&] { menu.Draw(); })).sum, 1000000);
}

TEST_F(MenuPictures, EndingTextFadesInRisesAndFadesOut)
{
    menu.ShowFinalWin();
    menu.endingTimer = 9.5f; // in its first second the text is not seen
    const sGpuPixels bare = Frame("ending_hidden");
    const auto textAt = [&](float timer, float y, const char* name)
    {
        menu.endingTimer = timer;
        menu.scrollY = y;
        return Difference(Frame(name), bare);
    };
    const sDifference full = textAt(5.0f, 600.0f, "ending");
    ASSERT_GT(full.sum, 100000);
    // Three lines centred on x 512 and y 600, inside the screen and clear of the button.
    EXPECT_NEAR((full.box.left + full.box.right) / 2.0, 512.0, 12.0);
    EXPECT_NEAR((full.box.top + full.box.bottom) / 2.0, 600.0, 12.0);
    EXPECT_GT(full.box.left, 40);
    EXPECT_LT(full.box.right, 984);
    EXPECT_GT(full.box.bottom - full.box.top, 130);
    EXPECT_LT(full.box.bottom, 768);
    // Half seen half-way through its fade in and its fade out; at the top of its rise at the end.
    for (const float timer : {8.5f, 0.5f})
    {
        const double share = double(textAt(timer, 600.0f, "ending_half").sum) / double(full.sum);
        EXPECT_NEAR(share, 0.5, 0.1) << timer << " s left";
    }
    const sDifference risen = textAt(1.0f, 320.0f, "ending_risen");
    EXPECT_NEAR((risen.box.top + risen.box.bottom) / 2.0, 320.0, 12.0);
    EXPECT_GT(risen.box.top, 40);
}

TEST_F(MenuPictures, CreditsShowOnlyInTheirBandAndFadeAtItsEdges)
{
    menu.ShowFinalWin();
    menu.endingTimer = 9.5f;
    const sGpuPixels bare = world.Renderer().DrawFrame([&] { menu.Draw(); });
    menu.endingTimer = 0.0f;
    const auto creditsAt = [&](float y, const std::string& name)
    {
        menu.scrollY = y;
        return Difference(Frame(name), bare);
    };
    // Lines at 300, 345 ... 795: those from 300 to 705 shown whole, none beyond the band.
    const sDifference band = creditsAt(300.0f, "credits");
    EXPECT_GT(band.box.top, 255);
    EXPECT_LT(band.box.bottom, 730);
    EXPECT_GT(band.box.left, 40);
    EXPECT_LT(band.box.right, 984);
    // The first line alone near each edge: faint where it enters, gone outside the band.
    const double inBand = double(creditsAt(-195.0f, "credits_first_line_only").sum); // line 11 at 300
    EXPECT_GT(inBand, 10000);
    EXPECT_EQ(creditsAt(740.0f, "credits_none").sum, 0);
    EXPECT_LT(double(creditsAt(729.0f, "credits_entering").sum), 0.1 * inBand);
    EXPECT_EQ(creditsAt(-240.0f, "credits_leaving").sum, 0); // line 11 at 255
    // Line 11 at 266, 11 pixels into the band: a little over half seen.
    EXPECT_NEAR(double(creditsAt(-229.0f, "credits_last_fading").sum) / inBand, 0.55, 0.1);
}

TEST_F(MenuPictures, TheNewGameStoryFitsItsBoxAndALongNameTheEnding)
{
    menu.ShowMap(kNoRegion);
    const std::wstring story =
        std::wstring(g_Language->Get("storyText0")) + L"\n\n" + g_Language->Get("storyText1");
    menu.ShowStory(story.c_str());
    const sGpuPixels withStory = Frame("story_new_game");
    // The story's ink: what the text adds to the open panel. It stays inside its 450 x 259 box.
    menu.ShowStory(L" ");
    const sDifference ink = Difference(withStory, world.Renderer().DrawFrame([&] { menu.Draw(); }));
    EXPECT_GT(ink.sum, 100000);
    EXPECT_GE(ink.box.left, 285);
    EXPECT_LE(ink.box.right, 735);
    EXPECT_GE(ink.box.top, 234);
    EXPECT_LE(ink.box.bottom, 493);

    // The longest name a profile holds, with the other title, still fits the screen's width.
    std::strcpy(world.Profile().name, "Ragnhildur");
    world.Profile().title = 1;
    menu.ShowFinalWin();
    menu.endingTimer = 9.5f;
    const sGpuPixels bare = world.Renderer().DrawFrame([&] { menu.Draw(); });
    menu.endingTimer = 5.0f;
    const sDifference ending = Difference(Frame("ending_long_name"), bare);
    EXPECT_GT(ending.box.left, 40);
    EXPECT_LT(ending.box.right, 984);
}
