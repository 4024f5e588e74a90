#include "frontend/program.h"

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

sAppHooks ProgramHooks() {
    sAppHooks hooks;
    hooks.createScreens = CreateScreens;
    hooks.destroyScreens = DestroyScreens;
    hooks.onProfileStatsReceived = OnProfileStatsReceived;
    hooks.onLeaderboardRow = OnLeaderboardRow;
    return hooks;
}
