// The program's entry point: hands the shell the front end's screens and
// platform listeners, and runs it.
#include "framework/app.h"
#include "frontend/placeholder_screen.h"
#include "frontend/platform_listeners.h"

namespace {

IApplication* g_StartScreen = nullptr;

IApplication* CreateScreens() {
    g_StartScreen = new cPlaceholderScreen();
    return g_StartScreen;
}

void DestroyScreens() { delete g_StartScreen; }

}  // namespace

int main() {
    sAppHooks hooks;
    hooks.createScreens = CreateScreens;
    hooks.destroyScreens = DestroyScreens;
    hooks.onProfileStatsReceived = OnProfileStatsReceived;
    hooks.onLeaderboardRow = OnLeaderboardRow;
    return RunProgram(hooks);
}
