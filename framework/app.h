#pragma once
// The program's spine: start-up of every framework service in a fixed order,
// the message loop around the current application, and shutdown.
//
// The framework knows nothing of the menu or the game; the entry point hands
// the shell what it needs of them.
#include "framework/application.h"
#include "framework/steam.h"

struct sAppHooks {
    // Makes the screens (the menu first, then the game) and returns the one
    // that is current at start.
    IApplication* (*createScreens)() = nullptr;
    // Deletes, at exit, the screens that are deleted (the game lives on).
    void (*destroyScreens)() = nullptr;
    // Called when the platform user's statistics have arrived.
    tStatsListener onProfileStatsReceived = nullptr;
    // Called once for each downloaded leaderboard row.
    tLeaderboardRowListener onLeaderboardRow = nullptr;
};

// Start-up, the message loop and shutdown. Returns the exit code: 1 when the
// renderer cannot be made, otherwise the quit code.
int AppMain(const sAppHooks& hooks);
// AppMain as the process runs it: outside a debugger a fatal error (an
// exception that escapes, a fatal signal) ends the program with -1 (255).
int RunProgram(const sAppHooks& hooks);
