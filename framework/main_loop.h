#pragma once
// The message loop: each turn takes one waiting window message and handles
// it, or, when none is waiting, runs one frame. It ends on the quit message.
#include "platform/messages.h"

// Runs until the quit message is taken; returns its code.
int RunMessageLoop();
// One frame: timer, statistics client, input, the current application's
// HandleInput and Update, then the frame start whose result decides whether
// the application and the cursor are drawn and presented, the device is
// reset, the loop sleeps 50 ms (device lost) or quits (driver failure).
void RunFrame();
// What the window does with one message: close quits, a size change other
// than minimising and the end of a move reset the frame timer, a character
// goes to the current application.
void HandleWindowMessage(const platform::sMessage& message);

// For the blocking loops that still take window messages (the menu's splash):
// takes and handles one waiting message; false when none is waiting. A quit
// taken here is posted again, so the main loop still ends on it.
bool DispatchOneWindowMessage();
// The program has been asked to end (the close box, the desktop, the menu's
// exit) and the main loop has not ended yet: a blocking loop stops waiting.
bool IsQuitRequested();
// Asks the main loop to end with the code once the waiting messages are
// handled (the menu's exit); the current frame still completes.
void RequestQuit(int code);
