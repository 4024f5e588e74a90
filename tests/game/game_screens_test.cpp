// The game's modal screens: how they are built, their keyboard links, the pause and monster-info
// screens, and where their buttons lead.

#include "framework/application.h"
#include "framework/input.h"
#include "framework/renderer.h"
#include "framework/save_folder.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/window_button.h"
#include "framework/window_container.h"
#include "game/menu_link.h"
#include "game/profile_store.h"
#include "support/file_bytes.h"
#include "support/game_world.h"
#include "support/instant_fades.h"
#include "support/picture_match.h"
#include "support/png_writer.h"
#include "support/sprite_cut.h"
#include "support/stand_in_menu.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// What the game asked of the menu.
struct sMenuCalls
{
    // The region starts at 255, which no test passes as a region, so a 255 left after a press
    // shows that the map was not called.
    int mainMenu = 0;
    int map = 0;
    uint8_t mapRegion = 255;
    int finalWin = 0;
    int newGame = 0;
};
// The callbacks set in SetUp capture nothing and reach their counters through this variable. It
// outlives the single test, so SetUp clears it.
sMenuCalls s_Calls;

class GameScreensTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        s_Calls = {};
        g_MenuLink.menu = &menu;
        g_MenuLink.showMainMenu = [] { ++s_Calls.mainMenu; };
        g_MenuLink.showMap = [](uint8_t region)
        {
            ++s_Calls.map;
            s_Calls.mapRegion = region;
        };
        g_MenuLink.showFinalWin = [] { ++s_Calls.finalWin; };
        g_MenuLink.startNewGame = [] { ++s_Calls.newGame; };
        // The game starts as the current application, so a later change to the menu must come from
        // the button under test.
        g_CurrentApp = &Game();
    }
    void TearDown() override
    {
        // Both globals point into this fixture, whose world and menu are destroyed after the test,
        // so they are reset before that happens.
        g_MenuLink = sMenuLink();
        g_CurrentApp = nullptr;
    }

    cGame& Game() { return world.Game(); }
    cWindowContainer& Screen(int screen) { return *Game().screens[screen]; }
    cWindowButton* Button(int screen, size_t index)
    {
        // The cast is unchecked: the index must name a child that is a button. The building test
        // below checks how many children each screen has.
        return static_cast<cWindowButton*>(Screen(screen).GetChild(index));
    }
    bool Visible(int screen) { return !(Screen(screen).flags & kWindowHidden); }
    // A click on the button as the player makes it, through its screen. The tutorial panel's
    // buttons wait on one another at (0, 0) until the script places them, so they are clicked alone.
    void Press(int screen, size_t index)
    {
        cWindowButton* button = Button(screen, index);
        if (screen == eGameScreen_Tutorial)
            button->Click();
        else
            ASSERT_EQ(Screen(screen).HitTest(int(button->GetX()) + 1, int(button->GetY()) + 1, 1), button);
    }
    // Level and stage as a stage start would leave them, on the profile's difficulty.
    void Playing(uint8_t level, uint8_t stage, uint8_t difficulty = 0)
    {
        // Only the numbers are set and no stage is loaded, so whatever a test then finds loaded
        // comes from the button it presses.
        Game().levelNumber = level;
        Game().stageNumber = stage;
        g_CurrentProfile->difficulty = difficulty;
    }

    cGameWorld world;
    cInstantFades fades;
    cStandInMenu menu;
};

// --- Building -------------------------------------------------------------

TEST_F(GameScreensTest, ButtonsSitWhereTheirScreensPicturesShowThem)
{
    struct sPlace
    {
        int screen;
        size_t index;
        int x, y, width, height;
    };
    // Each row gives screen, button, x, y, width and height. Row {2, 1, 473, 369, 206, 40} is the
    // second button of screen 2, which begins where the first one ends: 308 + 165 = 473.
    const std::vector<sPlace> places = {
        {0, 0, 430, 283, 174, 36},  {0, 1, 436, 318, 165, 36}, {0, 2, 428, 353, 175, 36},
        {1, 0, 295, 467, 158, 39},  {2, 0, 308, 357, 165, 64}, {2, 1, 473, 369, 206, 40},
        {3, 0, 308, 357, 165, 64},  {3, 1, 473, 369, 206, 40}, {4, 0, 0, 0, 67, 30},
        {4, 1, 0, 0, 87, 30},       {4, 2, 0, 0, 87, 30},      {5, 0, 310, 335, 145, 127},
        {5, 1, 558, 336, 145, 127}, {6, 0, 647, 459, 64, 64},
    };
    for (const sPlace& p : places)
    {
        SCOPED_TRACE(testing::Message() << "screen " << p.screen << ", button " << p.index);
        cWindowButton* button = Button(p.screen, p.index);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetX(), float(p.x));
        EXPECT_EQ(button->GetY(), float(p.y));
        EXPECT_EQ(button->GetWidth(), p.width);
        EXPECT_EQ(button->GetHeight(), p.height);
        EXPECT_NE(button->callback, nullptr);
    }
    // The counts close the gap the table leaves. They add up to 14 buttons, the number of rows
    // above, so a button added without a row is noticed.
    const size_t buttons[kGameScreenCount] = {3, 1, 2, 2, 3, 2, 1};
    const size_t sprites[kGameScreenCount] = {1, 2, 1, 1, 1, 0, 9};
    for (int s = 0; s < kGameScreenCount; ++s)
    {
        SCOPED_TRACE(testing::Message() << "screen " << s);
        EXPECT_EQ(Screen(s).GetChildCount(), buttons[s]);
        EXPECT_EQ(Screen(s).GetSpriteCount(), sprites[s]);
        // The screens up to the time-up screen are built hidden and the later ones are not. Tests
        // that check whether one of the later screens opens must hide it first.
        EXPECT_EQ(Visible(s), s > eGameScreen_TimeUp);
    }
    // These three members are second pointers to the panel's own children, so placing or hiding a
    // button through them changes what the screen draws and hit-tests.
    EXPECT_EQ(Game().tutorialNextButton, Button(4, 0));
    EXPECT_EQ(Game().tutorialPlayButton, Button(4, 1));
    EXPECT_EQ(Game().tutorialMenuButton, Button(4, 2));
}

TEST_F(GameScreensTest, PicturesAndPortraitsAreCentredAndTheAnimatedPortraitsPlayHidden)
{
    EXPECT_EQ(Game().perfectPicture->position.x, 345);
    EXPECT_EQ(Game().perfectPicture->position.y, 165);
    EXPECT_EQ(Game().monsterInfoPicture->position.x, 512);
    EXPECT_EQ(Game().monsterInfoPicture->position.y, 320);
    EXPECT_EQ(Game().monsterInfoFrame->position.x, 680);
    EXPECT_EQ(Game().monsterInfoFrame->position.y, 225);
    // Portraits 0 and 4 are still pictures. The other five already play while hidden, so showing
    // one only takes clearing its hidden flag.
    const bool animated[7] = {false, true, true, true, false, true, true};
    for (int page = 0; page < 7; ++page)
    {
        SCOPED_TRACE(testing::Message() << "portrait " << page);
        const cSprite& portrait = *Game().monsterPortraits[page];
        EXPECT_EQ(portrait.position.x, 680);
        EXPECT_EQ(portrait.position.y, 225);
        EXPECT_TRUE(portrait.flags & SPRITE_HIDDEN);
        EXPECT_EQ(portrait.IsPlaying(), animated[page]);
    }
}

TEST_F(GameScreensTest, EveryScreenShowsItsPicturesFromTheirPlacesInTheirTextures)
{
    const struct
    {
        int x, y, width, height;
        const char* picture; // null: an empty container
    } screens[kGameScreenCount] = {
        {322, 160, 410, 256, "game_paused.tga"},
        {180, 71, 710, 512, "you_win.tga"},
        {220, 71, 640, 410, "you_lose.tga"},
        {220, 71, 640, 410, "you_lose.tga"},
        {0, 0, 0, 0, nullptr},
        {0, 80, 800, 512, "control.tga"},
        {0, 80, 820, 512, "story.tga"},
    };
    for (int s = 0; s < kGameScreenCount; ++s)
    {
        SCOPED_TRACE(testing::Message() << "screen " << s);
        cWindowContainer& screen = Screen(s);
        EXPECT_EQ(screen.GetX(), float(screens[s].x));
        EXPECT_EQ(screen.GetY(), float(screens[s].y));
        // The picture alone: the buttons and sprites over it hidden for the frame.
        screen.flags &= ~kWindowHidden;
        for (size_t i = 0; i < screen.GetChildCount(); ++i)
            Button(s, i)->flags |= kWindowHidden;
        std::vector<uint8_t> spriteFlags;
        for (size_t i = 0; i < screen.GetSpriteCount(); ++i)
        {
            spriteFlags.push_back(screen.GetSprite(i)->flags);
            screen.GetSprite(i)->flags |= SPRITE_HIDDEN;
        }
        const sGpuPixels frame = world.Renderer().DrawFrame([&] { screen.Draw(); });
        for (size_t i = 0; i < screen.GetChildCount(); ++i)
            Button(s, i)->flags &= ~kWindowHidden;
        for (size_t i = 0; i < screen.GetSpriteCount(); ++i)
            screen.GetSprite(i)->flags = spriteFlags[i];
        if (!screens[s].picture)
        {
            EXPECT_EQ(LitBounds(frame).right, -1);
            continue;
        }
        EXPECT_EQ(screen.GetWidth(), screens[s].width);
        EXPECT_EQ(screen.GetHeight(), screens[s].height);
        const sPictureMatch match = MatchPicture(frame, screens[s].x, screens[s].y, screens[s].picture, 0, 0,
                                                 screens[s].width, screens[s].height);
        EXPECT_GT(match.compared, screens[s].width * screens[s].height / 4);
        EXPECT_EQ(match.wrong, 0);
    }

    // Each button's normal and hovered looks, each the button's own rectangle of its texture.
    struct sOrigin
    {
        int u, v; // u < 0: no picture
    };
    const struct
    {
        int screen;
        size_t index;
        const char* picture;
        sOrigin normal, hover;
    } buttons[] = {
        {0, 0, "buttons.tga", {557, 911}, {557, 951}},   {0, 1, "buttons.tga", {359, 712}, {359, 776}},
        {0, 2, "buttons.tga", {359, 911}, {359, 951}},   {1, 0, "buttons.tga", {359, 558}, {359, 597}},
        {2, 0, "buttons.tga", {359, 700}, {359, 764}},   {2, 1, "buttons.tga", {359, 909}, {359, 949}},
        {3, 0, "buttons.tga", {359, 700}, {359, 764}},   {3, 1, "buttons.tga", {359, 909}, {359, 949}},
        {4, 0, "tutorials.tga", {933, 7}, {933, 50}},    {4, 1, "tutorials.tga", {913, 97}, {913, 140}},
        {4, 2, "tutorials.tga", {913, 182}, {913, 225}}, {5, 0, "control.tga", {-1, 0}, {878, 0}},
        {5, 1, "control.tga", {-1, 0}, {878, 128}},      {6, 0, "buttons.tga", {359, 224}, {423, 224}},
    };
    for (const auto& b : buttons)
    {
        cWindowButton* button = Button(b.screen, b.index);
        for (const int state : {kButtonNormal, kButtonHovered})
        {
            SCOPED_TRACE(testing::Message()
                         << "screen " << b.screen << ", button " << b.index << ", state " << state);
            const sOrigin origin = state == kButtonNormal ? b.normal : b.hover;
            button->SetState(state);
            const sGpuPixels frame = world.Renderer().DrawFrame([&] { button->Draw(); });
            button->SetState(kButtonNormal);
            if (origin.u < 0)
            {
                EXPECT_EQ(LitBounds(frame).right, -1);
                continue;
            }
            const sPictureMatch match =
                MatchPicture(frame, int(button->GetX()), int(button->GetY()), b.picture, origin.u, origin.v,
                             button->GetWidth(), button->GetHeight(), true);
            EXPECT_EQ(match.wrong, 0);
        }
    }

    // The sprites in the order they were added to their screens.
    const struct
    {
        int screen;
        size_t index;
        sSpriteCut cut;
    } sprites[] = {
        {0, 0, 516, 238, 340, 46, "buttons.tga", 0, 727},
        {1, 0, 345, 165, 512, 156, "texts2.tga", 50, 834},
        {1, 1, 518, 255, 466, 64, "buttons.tga", 557, 0},
        {2, 0, 470, 253, 466, 58, "buttons.tga", 557, 122},
        {3, 0, 470, 253, 466, 58, "buttons.tga", 557, 64},
        {6, 0, 512, 320, 512, 306, "monster_info_01.tga", 0, 0},
        {6, 1, 680, 225, 128, 128, "monster_info.tga", 0, 0},
    };
    for (const auto& sp : sprites)
    {
        SCOPED_TRACE(testing::Message() << "screen " << sp.screen << ", sprite " << sp.index);
        ExpectSpriteCut(Screen(sp.screen).GetSprite(sp.index), sp.cut);
    }
    EXPECT_EQ(Screen(1).GetSprite(0), Game().perfectPicture);
    EXPECT_EQ(Screen(6).GetSprite(0), Game().monsterInfoPicture);
    EXPECT_EQ(Screen(6).GetSprite(1), Game().monsterInfoFrame);
    EXPECT_EQ(Screen(4).GetSprite(0), Game().tutorialPicture);
    EXPECT_EQ(Game().tutorialPicture->texture, g_TextureManager->GetTexture("tutorials.tga"));

    // The portraits follow, one a page: a single picture, or a sheet of one row.
    const struct
    {
        const char* picture;
        int size;
        uint8_t columns;
        float framesPerSecond;
    } portraits[7] = {
        {"tower.tga", 32, 0, 0},      {"dragon_green.tga", 64, 10, 12}, {"dragon_bone.tga", 64, 10, 13},
        {"ellenseg2.tga", 16, 5, 12}, {"tower2.tga", 32, 0, 0},         {"dragon_black.tga", 64, 10, 12},
        {"kevrod.tga", 128, 10, 10},
    };
    for (size_t page = 0; page < 7; ++page)
    {
        SCOPED_TRACE(testing::Message() << "portrait " << page);
        const cSprite* portrait = Game().monsterPortraits[page];
        EXPECT_EQ(Screen(6).GetSprite(2 + page), portrait);
        EXPECT_EQ(portrait->texture, g_TextureManager->GetTexture(portraits[page].picture));
        EXPECT_EQ(portrait->frameWidth, portraits[page].size);
        EXPECT_EQ(portrait->frameHeight, portraits[page].size);
        EXPECT_EQ(portrait->columns, portraits[page].columns);
        EXPECT_EQ(portrait->rows, portraits[page].columns ? 1 : 0);
        if (portraits[page].columns)
        {
            EXPECT_EQ(portrait->framesPerSecond, portraits[page].framesPerSecond);
        }
    }
}

TEST_F(GameScreensTest, KeyboardLinksMoveBetweenTheButtonsOfAScreen)
{
    struct sLink
    {
        int screen;
        size_t from;
        int direction;
        int to; // -1: no neighbour
    };
    // Each row reads screen, button, arrow and the button it leads to. {0, 2, kDown, 0} is the
    // step from the last pause button back to the first, and -1 stands for an arrow that leads
    // nowhere.
    const std::vector<sLink> links = {
        // The pause screen wraps both ways.
        {0, 0, kDown, 1},
        {0, 1, kDown, 2},
        {0, 2, kDown, 0},
        {0, 0, kUp, 2},
        {0, 2, kUp, 1},
        {0, 1, kUp, 0},
        {0, 0, kLeft, -1},
        {0, 0, kRight, -1},
        // Every arrow on a loss screen moves to the other button.
        {2, 0, kUp, 1},
        {2, 0, kDown, 1},
        {2, 0, kLeft, 1},
        {2, 0, kRight, 1},
        {2, 1, kUp, 0},
        {2, 1, kDown, 0},
        {2, 1, kLeft, 0},
        {2, 1, kRight, 0},
        {3, 0, kRight, 1},
        {3, 1, kUp, 0},
        {5, 0, kRight, 1},
        {5, 1, kLeft, 0},
        {5, 0, kDown, -1},
        // The tutorial panel's buttons cannot be reached by the arrows.
        {4, 0, kRight, -1},
        {4, 1, kLeft, -1},
        {4, 2, kRight, -1},
        {1, 0, kDown, -1},
        {6, 0, kUp, -1},
    };
    for (const sLink& l : links)
    {
        SCOPED_TRACE(testing::Message()
                     << "screen " << l.screen << ", button " << l.from << ", direction " << l.direction);
        // The -1 is turned into null before the cast, since as a size_t it would be a huge index.
        cWindowButton* expected = l.to < 0 ? nullptr : Button(l.screen, size_t(l.to));
        EXPECT_EQ(Button(l.screen, l.from)->GetNeighbour(l.direction), expected);
    }
}

// Every screen over a stage as the player sees it, with no button and with each button hovered,
// written to the build folder to be looked at: a hovered picture lands on the place its screen
// shows for it, and the control choice shows nothing of its own until hovered.
TEST_F(GameScreensTest, HoveredButtonsLightUpTheirOwnPlaceOnTheirScreen)
{
    // The pictures go to a folder beside the run folder. An existing folder is no error for
    // create_directories, so repeated runs write over the same names.
    const std::filesystem::path folder = std::filesystem::path(DORVEK_RUN_DIR).parent_path() / "screens";
    std::filesystem::create_directories(folder);
    cSprite stage;
    stage.texture = g_TextureManager->GetTexture("level05_1.tga");
    stage.frameWidth = 1024;
    stage.frameHeight = 768;
    stage.position = {512, 384};
    stage.CreateDeviceObjects();
    // A page has to be chosen before the monster-info screen is drawn, since ShowMonsterInfo gives
    // it its picture band and unhides its portrait.
    Game().ShowMonsterInfo(5);
    Game().tutorialPicture->flags |= SPRITE_HIDDEN;
    // Each call draws a whole new frame, the stage first and one screen over it, so two results
    // differ only by what was changed on that screen between the calls.
    const auto draw = [&](int screen)
    {
        return world.Renderer().DrawFrame(
            [&]
            {
                world.Renderer()->DrawSprite(stage);
                Screen(screen).Draw();
            });
    };
    for (int s = 0; s < kGameScreenCount; ++s)
    {
        if (s == eGameScreen_Tutorial)
            continue; // the script places its buttons and picture
        SCOPED_TRACE(testing::Message() << "screen " << s);
        Screen(s).flags &= ~kWindowHidden;
        // A screen may come here with a button already lit, as ShowMonsterInfo leaves its own. The
        // resting picture would then contain the hover and the comparison would find no change.
        for (size_t i = 0; i < Screen(s).GetChildCount(); ++i)
            Button(s, i)->SetState(kButtonNormal);
        const sGpuPixels resting = draw(s);
        WritePng((folder / ("screen" + std::to_string(s) + ".png")).c_str(), resting);
        for (size_t i = 0; i < Screen(s).GetChildCount(); ++i)
        {
            cWindowButton* button = Button(s, i);
            button->SetState(kButtonHovered);
            const sGpuPixels hovered = draw(s);
            // The button goes back to normal before the next one is lit, so each hovered picture
            // differs from the resting one by a single button.
            button->SetState(kButtonNormal);
            WritePng(
                (folder / ("screen" + std::to_string(s) + "_hover" + std::to_string(i) + ".png")).c_str(),
                hovered);
            // Changed pixels are counted apart, within the button's rectangle and beyond it, so a
            // hover picture drawn at the wrong offset shows up in the second count.
            int inside = 0;
            int outside = 0;
            for (uint32_t y = 0; y < 768; ++y)
            {
                for (uint32_t x = 0; x < 1024; ++x)
                {
                    if (resting.At(x, y) == hovered.At(x, y))
                        continue;
                    // The right and bottom edges do not belong to the button: one at x 308 with
                    // width 165 covers columns 308 to 472.
                    const bool in = x >= button->GetX() && x < button->GetX() + button->GetWidth() &&
                                    y >= button->GetY() && y < button->GetY() + button->GetHeight();
                    ++(in ? inside : outside);
                }
            }
            // More than a twentieth of the area must change. For a button of 165 by 64 that is
            // 10560 / 20 = 528, so 529 pixels pass, while a hover that draws nothing fails.
            EXPECT_GT(inside, button->GetWidth() * button->GetHeight() / 20) << "button " << i;
            EXPECT_EQ(outside, 0) << "button " << i;
        }
    }
    // Without the control choice's buttons its screen looks the same: they show nothing at rest.
    const sGpuPixels withButtons = draw(eGameScreen_ControlChoice);
    // With both buttons hidden the frame must match the one with them pixel for pixel, so anything
    // they drew at rest would show as a difference.
    Button(5, 0)->flags |= kWindowHidden;
    Button(5, 1)->flags |= kWindowHidden;
    EXPECT_EQ(draw(eGameScreen_ControlChoice).pixels, withButtons.pixels);
}

// --- The pause screen -----------------------------------------------------

TEST_F(GameScreensTest, PauseOpensOnResumeAndResumeClosesIt)
{
    Game().modal = 0;
    Game().OpenPauseMenu();
    EXPECT_EQ(Game().modal, 1);
    EXPECT_TRUE(Visible(0));
    EXPECT_EQ(Game().focusedButton, Button(0, 0));
    EXPECT_EQ(Button(0, 0)->GetState(), kButtonHovered);

    // The latch is cleared first, so the 1 found after the press was set by closing the screen.
    Game().mouseReleaseLatch = 0;
    Press(0, 0);
    EXPECT_EQ(Game().modal, 0);
    EXPECT_EQ(Game().mouseReleaseLatch, 1);
    EXPECT_FALSE(Visible(0));
    EXPECT_EQ(Game().focusedButton, nullptr);
    EXPECT_EQ(Button(0, 0)->GetState(), kButtonNormal);
    // Resume stays within the game: the current application is not handed to the menu as the quit
    // button does.
    EXPECT_EQ(g_CurrentApp, &Game());
}

// The pause screen closed by Escape under a hover opens again on Resume alone, unless the pointer
// is still on the button it lit.
TEST_F(GameScreensTest, AScreenOpenedAgainLightsItsFocusAndWhatThePointerIsOn)
{
    cWindowButton* quit = Button(0, 2);
    for (const bool pointerStays : {false, true})
    {
        SCOPED_TRACE(pointerStays ? "pointer on Quit" : "pointer away");
        Game().OpenPauseMenu();
        const int x = int(quit->GetX()) + 10, y = int(quit->GetY()) + 10;
        g_Input->SetCursorPosition(x, y);
        ASSERT_EQ(Screen(0).HitTest(x, y, 0), quit);
        Game().ClosePauseMenu();
        if (!pointerStays)
            g_Input->SetCursorPosition(512, 600);

        Game().OpenPauseMenu();
        EXPECT_EQ(Button(0, 0)->GetState(), kButtonHovered);
        EXPECT_EQ(Button(0, 1)->GetState(), kButtonNormal);
        EXPECT_EQ(quit->GetState(), pointerStays ? kButtonHovered : kButtonNormal);
        Game().ClosePauseMenu();
    }
}

// --- Monster information --------------------------------------------------

TEST_F(GameScreensTest, TheStageChoosesTheMonsterPageOfARegionNotYetCompleted)
{
    struct sCase
    {
        uint8_t level, stage;
        uint32_t completed; // completedMask of the difficulty
        uint8_t page;       // 255: none
    };
    // Region n has bit n - 1 of the mask, so region 7 is bit 6 and region 8 is bit 7.
    constexpr uint32_t kLevel7 = 1u << 6;
    constexpr uint32_t kLevel8 = 1u << 7;
    // Regions 7 and 8 share page 5. It comes at 7-1 while 8 is not completed, and at 8-2 while 7
    // is not, so it is shown in whichever region is played first. Page 4 at 8-1 depends on region
    // 8's own bit alone, which is why kLevel7 does not stop it.
    const std::vector<sCase> cases = {
        {1, 1, 0, 0},   {1, 1, 1, 255},     {4, 1, 0, 2},         {5, 1, 0, 3},    {5, 2, 0, 255},
        {8, 1, 0, 4},   {8, 1, kLevel7, 4}, {8, 1, kLevel8, 255}, {7, 1, 0, 5},    {7, 1, kLevel8, 255},
        {7, 2, 0, 255}, {8, 2, 0, 5},       {8, 2, kLevel7, 255}, {12, 1, 0, 6},   {2, 1, 0, 255},
        {3, 1, 0, 255}, {6, 1, 0, 255},     {9, 1, 0, 255},       {10, 1, 0, 255}, {11, 1, 0, 255},
        {9, 3, 0, 255}, {0, 1, 0, 255},     {254, 1, 0, 255},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << int(c.level) << ", stage " << int(c.stage)
                                        << ", completed " << c.completed);
        Playing(c.level, c.stage, 2);
        g_CurrentProfile->completedMask[2] = c.completed;
        // The other difficulty gets the opposite bits. If the wrong entry were read, a mask of 0
        // would look like every region completed and the expected page would be missing.
        g_CurrentProfile->completedMask[0] = ~c.completed; // another difficulty's progress counts for nothing
        Game().modal = 0;
        // The screen is hidden by hand before each case, so a visible screen afterwards means that
        // this call opened it.
        Screen(6).flags |= kWindowHidden;
        // The argument 255 asks for the page to be chosen from level and stage; a smaller number,
        // as the next test passes, names the page itself. The same 255 in scriptPage afterwards
        // means that no page applied.
        Game().ShowMonsterInfo(255);

        EXPECT_EQ(Game().scriptPage, c.page);
        EXPECT_EQ(Game().modal, c.page != 255);
        EXPECT_EQ(Visible(6), c.page != 255);
        if (c.page != 255)
        {
            EXPECT_EQ(Game().focusedButton, Button(6, 0));
            EXPECT_EQ(Button(6, 0)->GetState(), kButtonHovered);
            // Only a case that opened a page has one to close, and closing it keeps its portrait
            // from staying visible in the next case.
            Game().CloseMonsterInfo();
        }
    }
}

TEST_F(GameScreensTest, EachPageShowsItsBandOfItsPictureAndItsPortrait)
{
    for (uint8_t page = 0; page < 7; ++page)
    {
        SCOPED_TRACE(testing::Message() << "page " << int(page));
        Game().ShowMonsterInfo(page);
        // Three pages share a picture, one band of 306 rows each. Page 5 gives 5 / 3 + 1 = 2, so
        // the second picture, and 5 % 3 = 2, so its band starts at row 612.
        const std::string picture = "monster_info_0" + std::to_string(page / 3 + 1) + ".tga";
        EXPECT_EQ(Game().monsterInfoPicture->texture, g_TextureManager->GetTexture(picture.c_str()));
        EXPECT_EQ(Game().monsterInfoPicture->sourceY, 306.0f * (page % 3));
        EXPECT_EQ(Game().monsterInfoPicture->sourceX, 0.0f);
        // All seven portraits are looked at on each page, so one left showing from the page before
        // is caught as well as a missing one.
        for (int p = 0; p < 7; ++p)
            EXPECT_EQ(!(Game().monsterPortraits[p]->flags & SPRITE_HIDDEN), p == page) << "portrait " << p;
        Game().CloseMonsterInfo();
    }
}

TEST_F(GameScreensTest, TheTowerPageLeadsToTheGreenDragonsAndThatOneCloses)
{
    Playing(1, 1);
    Game().ShowMonsterInfo(255);
    ASSERT_EQ(Game().scriptPage, 0);

    // On page 0 the button does not close the screen but turns to page 1, which also swaps the
    // visible portrait.
    Press(6, 0);
    EXPECT_EQ(Game().scriptPage, 1);
    EXPECT_TRUE(Visible(6));
    EXPECT_FALSE(Game().monsterPortraits[1]->flags & SPRITE_HIDDEN);
    EXPECT_TRUE(Game().monsterPortraits[0]->flags & SPRITE_HIDDEN);

    Game().mouseReleaseLatch = 0;
    // The same button now closes the screen. scriptPage keeps the value 1, so the hidden flag and
    // modal tell that the page is gone, not the page number.
    Press(6, 0);
    EXPECT_EQ(Game().scriptPage, 1);
    EXPECT_FALSE(Visible(6));
    EXPECT_EQ(Game().modal, 0);
    EXPECT_EQ(Game().mouseReleaseLatch, 1);
    EXPECT_EQ(Game().focusedButton, nullptr);
    for (cSprite* portrait : Game().monsterPortraits)
        EXPECT_TRUE(portrait->flags & SPRITE_HIDDEN);
}

// --- Out to the menu ------------------------------------------------------

TEST_F(GameScreensTest, QuitGoesToTheMainMenuFromThePauseAndLossScreensAndTheTutorial)
{
    struct sQuit
    {
        int screen;
        size_t index;
    };
    // Each pair is a screen and the index of its quit button: the third on the pause screen and
    // the tutorial panel, the second on both loss screens.
    for (const sQuit& q : {sQuit{0, 2}, sQuit{2, 1}, sQuit{3, 1}, sQuit{4, 2}})
    {
        SCOPED_TRACE(testing::Message() << "screen " << q.screen);
        // The round before left the menu current and a call counted, so both are put back or the
        // checks below would pass without a press.
        g_CurrentApp = &Game();
        s_Calls = {};
        // The pause and loss screens are built hidden, and Press clicks them through their own hit
        // test, so the screen is shown first.
        Screen(q.screen).flags &= ~kWindowHidden;
        Press(q.screen, q.index);
        EXPECT_EQ(s_Calls.mainMenu, 1);
        EXPECT_EQ(g_CurrentApp, &menu);
        EXPECT_EQ(Button(q.screen, q.index)->GetState(), kButtonNormal);
    }
    // The tutorial's menu button also takes its panel away.
    EXPECT_FALSE(Visible(4));
}

// --- The same level again, the next stage ----------------------------------

TEST_F(GameScreensTest, RetryStartsTheRegionAgainFromItsFirstStageAsFromTheMap)
{
    struct sCase
    {
        const char* what;
        uint8_t difficulty, level, stage;
        bool completed;
        int32_t lives;   // with which stage 1 starts again
        uint8_t perfect; // the region's perfect marks afterwards
    };
    // The first two rows are completed regions, which start again with 3 lives on Hard and 2 on
    // Impossible and keep their perfect marks. The last two are not completed: they take the 6
    // carried lives and lose their marks.
    const std::vector<sCase> cases = {
        {"a completed region on Hard", 2, 3, 1, true, 3, 0b1},
        {"a completed region on Impossible", 3, 3, 1, true, 2, 0b1},
        {"a region not yet completed", 2, 3, 1, false, 6, 0},
        {"stage 2 of a two-stage region", 1, 6, 2, false, 6, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Levels count from 1 and the profile's arrays and mask bits from 0, so level 3 uses entry
        // 2.
        const int r = c.level - 1;
        sProfile& profile = *g_CurrentProfile;
        // The whole profile is replaced, so marks, lives and scores that one case leaves behind
        // cannot help the next.
        profile = sProfile();
        profile.completedMask[c.difficulty] = c.completed ? 1u << r : 0;
        profile.carriedLives[c.difficulty] = 6;
        profile.perfectStages[c.difficulty][r] = 0b1;
        profile.bestScore[c.difficulty][r] = 1200;
        profile.totalScore[c.difficulty] = 5000;
        Playing(c.level, c.stage, c.difficulty);
        // With 0 lives before the press, the lives expected afterwards must have been given by the
        // restart.
        Game().player->lives = 0;
        Game().OpenPauseMenu();
        Press(0, 1);

        EXPECT_EQ(Game().levelNumber, c.level);
        EXPECT_EQ(Game().stageNumber, 1);
        EXPECT_EQ(Game().player->lives, c.lives);
        // The region's own best score is taken out of the total before it is played again: 5000 -
        // 1200 = 3800. Left in, it would be counted twice once the region is scored anew.
        EXPECT_EQ(Game().player->baseScore, 3800u);
        EXPECT_EQ(profile.perfectStages[c.difficulty][r], c.perfect);
        EXPECT_EQ(g_CurrentApp, &Game());
        EXPECT_EQ(Game().modal, 0);
        EXPECT_FALSE(Visible(eGameScreen_Pause));
    }
}

TEST_F(GameScreensTest, RetryOutsideTheRegionsLeavesTheStageToTheStageStart)
{
    // A bonus level starts again with the lives and score its start gives it.
    Playing(254, 2);
    // The values differ from those a bonus start gives, so the 3 lives and the score of 0 below
    // show that the stage really started again. Its stage stays 2, where a region would go back to
    // stage 1.
    Game().player->lives = 1;
    Game().player->score = 777;
    Game().OpenScreen(eGameScreen_NoLives);
    Press(eGameScreen_NoLives, 0);
    EXPECT_EQ(Game().levelNumber, 254);
    EXPECT_EQ(Game().stageNumber, 2);
    EXPECT_EQ(Game().player->lives, 3);
    EXPECT_EQ(Game().player->score, 0u);

    // The tutorial restarts its level and its script, from the control choice.
    Playing(0, 1);
    // Page 15 lies further on in the script, so finding 7 after the press shows that the script
    // was set back and not merely left alone.
    Game().scriptPage = 15;
    // The store as it would be written is kept and compared byte for byte after the retry. The
    // tutorial lies outside the regions, so its restart must not touch marks, scores or lives in
    // the profile.
    const std::vector<uint8_t> profile = g_ProfileStore.WriteStore();
    Game().OpenPauseMenu();
    Press(0, 1);
    EXPECT_EQ(Game().levelNumber, 0);
    EXPECT_EQ(Game().stageNumber, 1);
    EXPECT_EQ(Game().scriptPage, 7);
    EXPECT_EQ(g_ProfileStore.WriteStore(), profile);
}

TEST_F(GameScreensTest, ContinueStartsTheNextStageWithItsLivesFloorAndItsMonsterPage)
{
    struct sCase
    {
        const char* what;
        uint8_t difficulty, level, stage;
        int32_t livesBefore, livesAfter;
        uint8_t page;
    };
    // The floor raises lives and does not lower them: 2 become 5 on Easy and 4 on Normal, while 6
    // on Normal stay 6. The Hard and Impossible rows keep what they had. The last row goes on to
    // 8-2 with region 7 not completed, which brings up page 5.
    const std::vector<sCase> cases = {
        {"Easy, 2 lives", 0, 5, 1, 2, 5, 255},
        {"Normal, 2 lives", 1, 9, 2, 2, 4, 255},
        {"Normal, 6 lives", 1, 9, 1, 6, 6, 255},
        {"Hard, 2 lives", 2, 6, 1, 2, 2, 255},
        {"Impossible, 1 life", 3, 10, 1, 1, 1, 255},
        {"region 8 before region 7: the black dragon", 2, 8, 1, 3, 3, 5},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        *g_CurrentProfile = sProfile();
        Playing(c.level, c.stage, c.difficulty);
        Game().player->lives = c.livesBefore;
        Game().player->score = 4321;
        // The won screen is opened directly, without playing the stage, so only the level, the
        // stage and the player's values set above decide what its button does.
        Game().OpenScreen(eGameScreen_Won);
        Press(eGameScreen_Won, 0);

        EXPECT_EQ(Game().levelNumber, c.level);
        EXPECT_EQ(Game().stageNumber, c.stage + 1);
        EXPECT_EQ(Game().player->lives, c.livesAfter);
        EXPECT_EQ(Game().player->score, 4321u); // the level's score runs on through its stages
        EXPECT_EQ(Game().scriptPage, c.page);
        EXPECT_EQ(Visible(eGameScreen_MonsterInfo), c.page != 255);
        EXPECT_EQ(g_CurrentApp, &Game());
        EXPECT_EQ(s_Calls.map, 0);
        // A page that opened with the new stage is still up and would stay visible into the next
        // case.
        if (c.page != 255)
            Game().CloseMonsterInfo();
    }
}

TEST_F(GameScreensTest, ContinueAfterARegionsLastStageShowsTheMapOrOnceTheEnding)
{
    struct sCase
    {
        uint8_t level, stage, finalSeen;
        int map;        // calls of the map ...
        uint8_t region; // ... at this region
        int finalWin;
    };
    // Levels 1, 5, 9 and 12 stand at their last stage, and the map is opened at level - 1, as 4
    // for level 5. Level 12 shows the ending instead while finalSeen is 0. The map is then not
    // called, so its region keeps the starting 255.
    const std::vector<sCase> cases = {
        {1, 1, 0, 1, 0, 0},    {5, 2, 0, 1, 4, 0},   {9, 3, 0, 1, 8, 0},
        {12, 1, 0, 0, 255, 1}, {12, 1, 1, 1, 11, 0},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << int(c.level) << ", final seen " << int(c.finalSeen));
        g_CurrentApp = &Game();
        s_Calls = {};
        Playing(c.level, c.stage, 1);
        g_CurrentProfile->finalSeen[1] = c.finalSeen;
        // The other difficulty holds the opposite value, so reading the wrong entry would swap the
        // map and the ending in the level 12 rows.
        g_CurrentProfile->finalSeen[0] = 1 - c.finalSeen; // another difficulty's ending counts for nothing
        Game().OpenScreen(eGameScreen_Won);
        Press(1, 0);
        EXPECT_EQ(s_Calls.map, c.map);
        EXPECT_EQ(s_Calls.mapRegion, c.region);
        EXPECT_EQ(s_Calls.finalWin, c.finalWin);
        EXPECT_EQ(s_Calls.mainMenu, 0);
        // The map and the ending both belong to the menu, so control passes to it either way.
        EXPECT_EQ(g_CurrentApp, &menu);
    }
}

TEST_F(GameScreensTest, ContinueAfterABonusLevelIsQuittingToTheMenu)
{
    // Level 254 has no region to show on the map, so the continue button calls the main menu here
    // and neither the map nor a next stage.
    Playing(254, 2);
    Game().OpenScreen(eGameScreen_Won);
    Press(1, 0);
    EXPECT_EQ(s_Calls.mainMenu, 1);
    EXPECT_EQ(s_Calls.map, 0);
    EXPECT_EQ(g_CurrentApp, &menu);
}

TEST_F(GameScreensTest, WithoutTheMenuLinkedTheGameStaysCurrent)
{
    // A default link replaces the one from SetUp, so the quit button finds neither this fixture's
    // menu nor its callbacks and must leave the current application as it is.
    g_MenuLink = sMenuLink();
    Game().OpenPauseMenu();
    Press(0, 2);
    EXPECT_EQ(g_CurrentApp, &Game());
}

TEST_F(GameScreensTest, TheTutorialsPlayButtonMarksTheTutorialOfferedSavesAndStartsANewGame)
{
    // The press writes a save, so it is pointed at a folder of this test's own, and the global is
    // put back straight after the press.
    cTempFolder saveFolder("screens_save");
    std::strcpy(g_SaveFolder, saveFolder.Path().c_str());
    g_CurrentProfile->flags = 0;
    Press(4, 1);
    g_SaveFolder[0] = '\0';

    EXPECT_EQ(g_CurrentProfile->flags, 1);
    // The flag must have reached the written file and not just the profile in memory. Reading with
    // at() makes a file that is too short fail the test instead of reading past its end.
    EXPECT_EQ(ReadFileBytes((saveFolder.Path() / "gamedata.dat").string()).at(9 + 312), 1);
    EXPECT_EQ(s_Calls.newGame, 1);
    EXPECT_FALSE(Visible(4));
}

TEST_F(GameScreensTest, TheTutorialsNextButtonClosesThePanel)
{
    // No script opened the panel here, so modal is set by hand to give the button something to
    // clear.
    Game().modal = 1;
    Game().mouseReleaseLatch = 0;
    Press(4, 0);
    EXPECT_FALSE(Visible(4));
    EXPECT_EQ(Game().modal, 0);
    EXPECT_EQ(Game().mouseReleaseLatch, 1);
}

TEST_F(GameScreensTest, AControlChoiceClosesTheChoice)
{
    for (size_t choice : {0u, 1u})
    {
        // The first choice hid the screen, so it is shown again before the second button is
        // pressed.
        Screen(5).flags &= ~kWindowHidden;
        Press(5, choice);
        EXPECT_FALSE(Visible(5));
        EXPECT_EQ(Button(5, choice)->GetState(), kButtonNormal);
    }
}

using GameScreensDeathTest = GameScreensTest;

// Without the level pack no stage loads; then there is nothing to play and every way into a stage
// ends the program with 1.
TEST_F(GameScreensDeathTest, AStageThatDoesNotLoadEndsTheProgramWithOne)
{
    // In this style the child process starts the test program afresh and runs the test up to the
    // death statement, instead of going on from a copy of a process that may have several threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct sCase
    {
        const char* what;
        uint8_t level, stage;
        int screen;
        size_t button;
    };
    // The rows take the different ways into a stage: retry from the pause and the loss screens, in
    // a region and in a bonus level, and continue after a win.
    const std::vector<sCase> cases = {
        {"retry from the pause screen", 3, 1, eGameScreen_Pause, 1},
        {"retry from a loss screen", 9, 2, eGameScreen_NoLives, 0},
        {"retry of a bonus level", 254, 1, eGameScreen_TimeUp, 0},
        {"continue to the next stage", 5, 1, eGameScreen_Won, 0},
    };
    // The folder is in the run folder but holds no level pack, so a load relative to the current
    // folder fails there.
    const std::filesystem::path withoutLevels = std::filesystem::path(DORVEK_RUN_DIR) / "textures";
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The statement runs in the child process alone. The changed current folder and the opened
        // screen do not reach the next case, and the empty pattern accepts whatever the child
        // prints before it exits.
        EXPECT_EXIT(
            {
                Playing(c.level, c.stage);
                Game().OpenScreen(eGameScreen(c.screen));
                std::filesystem::current_path(withoutLevels);
                Press(c.screen, c.button);
            },
            testing::ExitedWithCode(1), "");
    }
}

} // namespace
