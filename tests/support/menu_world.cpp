/*
 * Builds a ready menu on top of cGameWorld and plays a user's input into it. PressKey and ClickAt
 * inject events and run InputFrame between them, so the menu handles each press and each release
 * in a pass of its own. Shown turns the window flags into text that a test can compare.
 */
#include "support/menu_world.h"

#include "framework/input.h"
#include "framework/window_container.h"
#include "framework/window_message_box.h"
#include "platform/input.h"
#include "support/key_scancode.h"

cMenuWorld::cMenuWorld()
{
    // Without a ready world no menu is made, and IsReady tells the test so.
    if (!world.IsReady())
        return;
    g_ProfileStore.fullScreen = 0;
    g_Menu = new cMenu();
    g_ProfileStore.profiles.assign(1, sProfile{});
    // Points into the vector's storage, so it is set after assign; anything that reallocates
    // `profiles` leaves it dangling.
    g_CurrentProfile = &g_ProfileStore.profiles[0];
    g_Menu->splashState = eSplashState_Over;
    // The headless window never gets the focus by itself; without it the devices read nothing.
    SimulateFocusForTests(*world.Renderer()->GetWindow(), true);
    g_Input->Update();
}

cMenuWorld::~cMenuWorld()
{
    // The menu goes first, while the services in the `world` member still exist; that member is
    // destroyed after this body.
    delete g_Menu;
    g_Menu = nullptr;
}

void cMenuWorld::InputFrame() const
{
    g_Input->Update();
    g_Menu->HandleInput();
}

void cMenuWorld::MoveCursor(int x, int y) const
{
    g_Input->SetCursorPosition(x, y);
    // The smallest motion, one step right, stands for the move; it stays unread until the next
    // InputFrame.
    SimulateMouseMotionForTests(1, 0);
}

void cMenuWorld::PressKey(uint8_t code) const
{
    const uint32_t scancode = ScancodeOf(code);
    SimulateKeyForTests(scancode, true);
    InputFrame();
    SimulateKeyForTests(scancode, false);
    InputFrame();
}

void cMenuWorld::ClickAt(int x, int y) const
{
    MoveCursor(x, y);
    // A pass with the button still up, so the menu sees the cursor at the point before the press.
    InputFrame();
    for (bool down : {true, false})
    {
        SimulateMouseButtonForTests(0, down);
        InputFrame();
    }
}

void cMenuWorld::BackToMainMenu() const
{
    cMenu& menu = Menu();
    for (auto& box : menu.boxes)
        box->flags |= kWindowHidden;
    menu.ShowMainMenu();
    menu.Screen(eMenuScreen_MainMenu).flags &= ~kWindowDisabled;
    menu.afterFinal = 0;
}

std::string cMenuWorld::Shown() const
{
    // Indexed by eMenuScreen, so the names must keep the enum's order; kBoxes does the same for
    // eMenuBox.
    static const char* const kScreens[kMenuScreenCount] = {
        "main menu",  "options",   "high scores", "online hall", "achievements",
        "difficulty", "world map", "final win",   "chooser",     "story",
    };
    static const char* const kBoxes[kMenuBoxCount] = {"exit question", "tutorial question", "hint"};
    const cMenu& menu = *g_Menu;
    std::string shown;
    // Puts ", " before each name but the first; with nothing visible the result is an empty
    // string.
    const auto add = [&](const std::string& what) { shown += (shown.empty() ? "" : ", ") + what; };
    for (int s = 0; s < kMenuScreenCount; ++s)
        if (menu.IsVisible(eMenuScreen(s)))
            add(std::string(kScreens[s]) + (menu.IsVisibleAndEnabled(eMenuScreen(s)) ? "" : " (disabled)"));
    for (int b = 0; b < kMenuBoxCount; ++b)
        if (!(menu.Box(eMenuBox(b)).flags & kWindowHidden))
            add(kBoxes[b]);
    return shown;
}
