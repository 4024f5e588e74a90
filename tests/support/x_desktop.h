// A test's hands and eyes on an X server (its own cXvfbServer): it finds a program's window by its
// title, gives it the keyboard focus, presses keys on it as a player's keyboard would (the events go
// to the window through the server, so the program reads them through its own event handling) and
// reads back what the window shows.
#pragma once

#include "platform/gpu.h"

#include <chrono>
#include <cstdint>

struct _XDisplay;

class cXDesktop
{
  public:
    // Connects to the display named by DISPLAY; IsOpen tells whether that worked.
    cXDesktop();
    ~cXDesktop();
    cXDesktop(const cXDesktop&) = delete;
    cXDesktop& operator=(const cXDesktop&) = delete;

    bool IsOpen() const { return display != nullptr; }
    // Waits until a mapped window with this title exists; false when none appears in time.
    bool WaitForWindow(const char* title, std::chrono::milliseconds timeout);
    // The window's contents as it shows them now (0xAARRGGBB, alpha 255); empty without a window.
    sGpuPixels Grab();
    // A key held for a while and let go; the key by its X name ("Return", "Left", "Escape").
    // The hold is long enough for the slowest frame a loaded machine draws: a program that reads its
    // keys once a frame misses a press that ends before its next frame.
    void Press(const char* keyName, std::chrono::milliseconds hold = std::chrono::milliseconds(400));
    // The pointer put straight on a desktop point, as an absolute pointer (a tablet, a virtual
    // machine's or a remote desktop's mouse) or an automation tool puts it: the program sees the
    // move only in its window's motion events, with no raw motion.
    void MovePointer(int x, int y);

  private:
    void Focus();
    void SendKey(unsigned keycode, bool down);

    _XDisplay* display = nullptr;
    unsigned long window = 0;
};
