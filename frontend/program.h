#pragma once
// What the shell needs of the front end to run the program: the screens (the menu and the game)
// and the platform listeners. The entry point hands them to RunProgram; a test that runs the whole
// program in its own process hands the same ones to AppMain.
#include "framework/app.h"

sAppHooks ProgramHooks();
