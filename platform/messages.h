#pragma once
// The window message queue the main loop reads, one message per call, over
// SDL's event queue. Only the messages the loop acts on come out; every other
// event is passed over (input state is read from SDL separately).
//
// Callers may rely on: characters are 8-bit (Latin-1; other characters are
// dropped) and Enter (13), Escape (27), Backspace (8) and Tab (9) arrive as
// characters too, repeating while the key is held; a quit posted with
// PostQuit is taken once every waiting message has been taken, and from then
// on TakeMessage never reports an empty queue before the quit is taken, so no
// frame runs between posting and taking it.
#include <cstdint>

namespace platform {

enum class eMessageKind : uint8_t {
    Quit,       // quitCode set; the loop ends
    Close,      // the window's close box, or the desktop asks the program to end
    Size,       // minimised tells which
    MoveEnded,  // the window has been moved
    Char,       // character set
};

struct sMessage {
    eMessageKind kind = eMessageKind::Quit;
    int quitCode = 0;
    bool minimised = false;
    uint8_t character = 0;
};

// Takes the next message; false when none is waiting.
bool TakeMessage(sMessage& message);
// Asks the loop to end with the code; the Quit message follows the waiting ones.
void PostQuit(int code);
// A quit has been posted and not taken yet.
bool IsQuitPosted();
// Forgets a posted quit and any characters still to be handed out (tests).
void ResetMessageQueue();

}  // namespace platform
