// The program's entry point: hands the shell the front end's screens and
// platform listeners, and runs it.
#include "framework/app.h"
#include "frontend/menu.h"
#include "frontend/platform_listeners.h"
#include "game/game.h"

namespace {

// The menu first: it registers the sounds every button plays, the game's
// included, and loads the profiles. The menu is current at start.
IApplication* CreateScreens() {
    g_Menu = new cMenu();
    g_Game = new cGame();
    return g_Menu;
}

// The game lives to the end of the process.
void DestroyScreens() {
    delete g_Menu;
    g_Menu = nullptr;
}

}  // namespace

int main() {
    sAppHooks hooks;
    hooks.createScreens = CreateScreens;
    hooks.destroyScreens = DestroyScreens;
    hooks.onProfileStatsReceived = OnProfileStatsReceived;
    hooks.onLeaderboardRow = OnLeaderboardRow;
    return RunProgram(hooks);
}
