#include "support/menu_world.h"

#include "framework/input.h"
#include "platform/input.h"

cMenuWorld::cMenuWorld()
{
    if (!world.IsReady())
        return;
    g_ProfileStore.fullScreen = 0;
    g_Menu = new cMenu();
    g_ProfileStore.profiles.assign(1, sProfile{});
    g_CurrentProfile = &g_ProfileStore.profiles[0];
    g_Menu->splashState = eSplashState_Over;
    // The headless window never gets the focus by itself; without it the devices read nothing.
    SimulateFocusForTests(*world.Renderer()->GetWindow(), true);
    g_Input->Update();
}

cMenuWorld::~cMenuWorld()
{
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
    SimulateMouseMotionForTests(1, 0);
}
