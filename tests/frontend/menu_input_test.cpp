// The menu's input pass: Escape, the mouse over boxes and screens, the keyboard focus, the world
// map's keys and the frames before the first screen, driven through the platform's event handling.
#include "framework/input.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "frontend/menu_handlers.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "support/instant_fades.h"
#include "support/menu_sounds.h"
#include "support/menu_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// SDL's scancodes of the keys the menu reads.
constexpr uint32_t kScancodeEscape = 41;
constexpr uint32_t kScancodeReturn = 40;
constexpr uint32_t kScancodeKeypadEnter = 88;
constexpr uint32_t kScancodeUp = 82;
constexpr uint32_t kScancodeDown = 81;
constexpr uint32_t kScancodeRight = 79;
constexpr uint32_t kScancodeW = 26;

std::vector<cWindowButton*> g_Presses;
void RememberPress(cWindowButton* button)
{
    g_Presses.push_back(button);
}

class MenuInput : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(world.IsReady());
        g_Presses.clear();
        g_HoveredButton = nullptr;
    }
    void TearDown() override
    {
        for (uint32_t key : {kScancodeEscape, kScancodeReturn, kScancodeKeypadEnter, kScancodeUp,
                             kScancodeDown, kScancodeRight, kScancodeW})
            SimulateKeyForTests(key, false);
        SimulateMouseButtonForTests(0, false);
        world.InputFrame();
    }

    // A key pressed and let go again, one frame each.
    void Press(uint32_t scancode)
    {
        SimulateKeyForTests(scancode, true);
        world.InputFrame();
        SimulateKeyForTests(scancode, false);
        world.InputFrame();
    }
    void Click()
    {
        SimulateMouseButtonForTests(0, true);
        world.InputFrame();
        SimulateMouseButtonForTests(0, false);
        world.InputFrame();
    }

    cMenuWorld world;
    cMenu& menu = world.Menu();
};

TEST_F(MenuInput, EscapeAsksTheFirstVisibleAndEnabledScreenAndEndsThePass)
{
    menu.ShowMainMenu();
    cWindowButton* newGame = menu.ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_NewGame);
    ASSERT_EQ(menu.focus, newGame);
    ASSERT_EQ(newGame->GetState(), kButtonHovered);

    // The exit question over the main menu: the menu is visible but disabled, so Escape finds
    // nothing, and the click over the box's yes button in the same frame is not looked at.
    menu.Screen(eMenuScreen_MainMenu).flags |= kWindowDisabled;
    cWindowMessageBox& box = menu.Box(eMenuBox_Exit);
    box.flags &= ~kWindowHidden;
    box.SetCallback(RememberPress);
    world.MoveCursor(400, 430);
    SimulateKeyForTests(kScancodeEscape, true);
    SimulateMouseButtonForTests(0, true);
    world.InputFrame();
    EXPECT_TRUE(g_Presses.empty());
    EXPECT_EQ(newGame->GetState(), kButtonHovered);
    EXPECT_EQ(menu.focus, newGame);
    EXPECT_EQ(box.buttons[cWindowMessageBox::kYes]->GetState(), kButtonNormal);

    // With the main menu enabled Escape is its own: the focus loses its hovered look first.
    SimulateKeyForTests(kScancodeEscape, false);
    SimulateMouseButtonForTests(0, false);
    world.InputFrame();
    box.flags |= kWindowHidden;
    menu.Screen(eMenuScreen_MainMenu).flags &= ~kWindowDisabled;
    Press(kScancodeEscape);
    EXPECT_EQ(newGame->GetState(), kButtonNormal);
}

TEST_F(MenuInput, EscapeLeavesTheScreensThatTakeItAndNoOther)
{
    const cInstantFades fades; // the way back from the map and from the ending fades out and in
    g_CurrentApp = g_Menu;
    const struct
    {
        const char* screen;
        std::function<void()> show;
        const char* after; // what shows after Escape; null: the same as before
        uint8_t afterFinal = 0;
    } cases[] = {
        {"main menu", [&] { menu.ShowMainMenu(); }, "main menu (disabled), exit question"},
        {"achievements", [&] { menu.ShowAchievements(); }, "main menu"},
        {"world map", [&] { menu.ShowMap(kNoRegion); }, "main menu"},
        {"final win", [&] { menu.ShowFinalWin(); }, "high scores", 1},
        {"exit question", [&] { OnMainExit(nullptr); }, nullptr},
        {"tutorial question", [&] { OnMainNewGame(nullptr); }, nullptr},
        {"story over the map", [&] { StartNewGame(); }, nullptr},
        {"options", [&] { menu.ShowOptions(); }, nullptr},
        {"high scores", [&] { menu.ShowHighScores(); }, nullptr},
        {"online hall",
         [&]
         {
             menu.ShowHighScores();
             menu.ShowOnlineHallOfFame(false);
         },
         nullptr},
        {"difficulty", [&] { menu.ShowDifficultyScreen(); }, nullptr},
        {"chooser",
         [&]
         {
             menu.ShowDifficultyScreen();
             menu.ShowDifficultyChooser();
         },
         nullptr},
    };
    cMenuSounds sounds;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.screen);
        world.BackToMainMenu();
        c.show();
        const std::string before = world.Shown();
        const int selects = sounds.Heard().selects;
        world.PressKey(KEY_ESCAPE);
        EXPECT_EQ(world.Shown(), c.after ? c.after : before);
        EXPECT_EQ(sounds.Heard().selects, selects + (c.after ? 1 : 0));
        // The ending's way leads on through the high scores to the difficulties.
        EXPECT_EQ(menu.afterFinal, c.afterFinal);
    }
    g_CurrentApp = nullptr;
}

TEST_F(MenuInput, TheMouseOverABoxButtonFocusesItAndAClickPressesItWithoutTheScreensBelow)
{
    // The chooser's last row lies under the box's yes button at (420, 440).
    cWindowContainer& chooser = menu.Screen(eMenuScreen_DifficultyChooser);
    chooser.flags = 0;
    cWindowButton* under = menu.chooserButtons[3];
    under->callback = RememberPress;
    cWindowMessageBox& box = menu.Box(eMenuBox_Tutorial);
    box.flags = 0;
    box.SetCallback(RememberPress);
    cWindowButton* yes = box.buttons[cWindowMessageBox::kYes];

    world.MoveCursor(420, 440);
    world.InputFrame();
    EXPECT_EQ(menu.focus, yes);
    EXPECT_EQ(yes->GetState(), kButtonHovered);
    EXPECT_EQ(under->GetState(), kButtonNormal);
    EXPECT_TRUE(g_Presses.empty());

    Click();
    EXPECT_EQ(g_Presses, std::vector<cWindowButton*>{yes});
    EXPECT_EQ(under->GetState(), kButtonNormal);
}

TEST_F(MenuInput, AClickLetGoBeforeTheFrameReadsItPressesTheButton)
{
    // A tap-to-click: the press and the release come together, between two frames.
    menu.ShowMainMenu();
    cWindowButton* options = menu.ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_Options);
    world.MoveCursor(int(options->GetX()) + 10, int(options->GetY()) + 10);
    world.InputFrame();
    SimulateMouseButtonForTests(0, true);
    SimulateMouseButtonForTests(0, false);
    world.InputFrame();
    EXPECT_FALSE(menu.Screen(eMenuScreen_Options).flags & kWindowHidden) << "the options are shown";
    EXPECT_TRUE(menu.Screen(eMenuScreen_MainMenu).flags & kWindowHidden);
}

TEST_F(MenuInput, HoverFocusKeepsACheckBoxsOwnState)
{
    // Hovering must not store the hovered look as the check box's state: the click then checks it.
    menu.HideAllScreens();
    menu.Screen(eMenuScreen_Options).flags = 0;
    cWindowButton* box = menu.fullScreenBox;
    world.MoveCursor(int(box->GetX()) + 10, int(box->GetY()) + 10);
    world.InputFrame();
    ASSERT_EQ(menu.focus, box);
    Click();
    EXPECT_EQ(box->GetState(), kButtonPressed);
}

// A screen shown lights its focus and, while the pointer is on it, the button under the pointer;
// a button left lit since its screen was last shown (a bonus level's button keeps its look into
// play, the volume arrows keep theirs) is dark again.
TEST_F(MenuInput, AScreenShownLightsOnlyItsFocusAndTheButtonUnderThePointer)
{
    using tShow = void (cMenu::*)();
    const struct
    {
        const char* name;
        tShow show;
        eMenuScreen screen;
        size_t button; // among the screen's children
        bool pointerStays;
    } cases[] = {
        {"main menu, its Options left lit", &cMenu::ShowMainMenu, eMenuScreen_MainMenu,
         eMainMenuButton_Options, false},
        {"main menu, the pointer still on Options", &cMenu::ShowMainMenu, eMenuScreen_MainMenu,
         eMainMenuButton_Options, true},
        {"main menu, a bonus button left lit", &cMenu::ShowMainMenu, eMenuScreen_MainMenu,
         eMainMenuButton_Exit + 1, false},
        {"options, music up left lit", &cMenu::ShowOptions, eMenuScreen_Options, 2, false},
        {"difficulty, change left lit", &cMenu::ShowDifficultyScreen, eMenuScreen_Difficulty, 1, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        menu.HideAllScreens();
        menu.Screen(c.screen).flags = 0;
        cWindowButton* lit = menu.ScreenButton(c.screen, c.button);
        ASSERT_NE(lit, nullptr);
        world.MoveCursor(int(lit->GetX()) + 10, int(lit->GetY()) + 10);
        world.InputFrame();
        ASSERT_EQ(lit->GetState(), kButtonHovered);
        if (!c.pointerStays)
            g_Input->SetCursorPosition(5, 5);

        (menu.*c.show)();
        ASSERT_NE(menu.focus, lit);
        EXPECT_EQ(menu.focus->GetState(), kButtonHovered);
        EXPECT_EQ(lit->GetState(), c.pointerStays ? kButtonHovered : kButtonNormal);
        for (size_t i = 0; i < menu.Screen(c.screen).GetChildCount(); ++i)
        {
            cWindowButton* other = menu.ScreenButton(c.screen, i);
            if (other != menu.focus && other != lit)
            {
                EXPECT_NE(other->GetState(), kButtonHovered) << "button " << i;
            }
        }
    }
}

TEST_F(MenuInput, ArrowsAndLettersMoveTheFocusAndEnterPressesIt)
{
    menu.ShowMainMenu();
    cWindowButton* options = menu.ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_Options);
    cWindowButton* highScores = menu.ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_HighScores);
    highScores->callback = RememberPress;
    Press(kScancodeDown);
    EXPECT_EQ(menu.focus, options);
    Press(kScancodeDown);
    EXPECT_EQ(menu.focus, highScores);
    Press(kScancodeW);
    EXPECT_EQ(menu.focus, options);
    Press(kScancodeDown);
    Press(kScancodeKeypadEnter);
    EXPECT_EQ(g_Presses, std::vector<cWindowButton*>{highScores});

    // Up and W in one frame move once; the W press is used up with it and does not move again.
    SimulateKeyForTests(kScancodeUp, true);
    SimulateKeyForTests(kScancodeW, true);
    world.InputFrame();
    EXPECT_EQ(menu.focus, options);
    SimulateKeyForTests(kScancodeUp, false);
    world.InputFrame();
    EXPECT_EQ(menu.focus, options);
}

TEST_F(MenuInput, BeforeTheFirstScreenNothingAnswersAndAKeyHeldSinceChangesNothing)
{
    // As at start-up: every screen hidden, the splash not over.
    menu.splashState = eSplashState_NotYet;
    cWindowButton* newGame = menu.ScreenButton(eMenuScreen_MainMenu, eMainMenuButton_NewGame);
    newGame->callback = RememberPress;
    SimulateKeyForTests(kScancodeReturn, true);
    world.MoveCursor(int(newGame->GetX()) + 10, int(newGame->GetY()) + 10);
    SimulateMouseButtonForTests(0, true);
    world.InputFrame();
    EXPECT_EQ(menu.focus, nullptr);
    EXPECT_EQ(newGame->GetState(), kButtonNormal);

    // The start-up sequence shows the main menu; Enter and the button, still held, press nothing.
    menu.ShowMainMenu();
    menu.splashState = eSplashState_Over;
    world.InputFrame();
    EXPECT_TRUE(g_Presses.empty());
    EXPECT_EQ(menu.focus, newGame);
}

TEST_F(MenuInput, TheMapStartsTheOpenRegionUnderTheCursor)
{
    g_CurrentProfile->completedMask[0] = 0b1; // regions 0, 1 and 2 open
    menu.ShowMap(kNoRegion);
    cMenuSounds sounds;
    const cInstantFades fades; // a region's start fades out and in
    const auto selects = [&] { return sounds.Heard().selects; };

    // Enter on the selected region's point (region 1, which the cursor was put on).
    ASSERT_EQ(menu.selectedRegion, 1);
    Press(kScancodeReturn);
    EXPECT_EQ(selects(), 1);
    EXPECT_EQ(g_Game->levelNumber, 2);

    // Right leads to region 4, which is locked: Enter there does nothing.
    Press(kScancodeRight);
    ASSERT_EQ(menu.selectedRegion, 4);
    Press(kScancodeReturn);
    EXPECT_EQ(selects(), 1);

    // A click on an open region starts it wherever the selection is; outside every outline nothing.
    world.MoveCursor(100, 400); // region 2
    world.InputFrame();
    Click();
    EXPECT_EQ(selects(), 2);
    EXPECT_EQ(g_Game->levelNumber, 3);
    world.MoveCursor(10, 10); // the sea
    world.InputFrame();
    Click();
    EXPECT_EQ(selects(), 2);
}

TEST_F(MenuInput, TheMapIsInertUnderTheStory)
{
    menu.ShowMap(kNoRegion);
    menu.Screen(eMenuScreen_WorldMap).flags |= kWindowDisabled;
    cMenuSounds sounds;
    Press(kScancodeReturn);
    Press(kScancodeUp);
    EXPECT_EQ(sounds.Heard().selects, 0);
    EXPECT_EQ(menu.selectedRegion, 0);
}

TEST_F(MenuInput, ATypedCharacterOnlyEndsASplashHold)
{
    menu.splashState = eSplashState_Holding;
    menu.OnChar('x');
    EXPECT_EQ(menu.splashState, eSplashState_Over);
    menu.splashState = eSplashState_NotYet;
    menu.OnChar('x');
    EXPECT_EQ(menu.splashState, eSplashState_NotYet);
}

} // namespace
