// Drives the game's frames as the main loop does, headless: a stand-in clock gives each frame the time
// a test asks for, and keys and mouse come through the platform's own event handling.
#pragma once

#include "support/frame_clock.h"

#include <cstdint>

class cFrameDriver
{
  public:
    // Installs the clock (g_Timer must exist), gives the window the focus and reads the devices once.
    cFrameDriver();
    // Lets go of every key and button the test held; the real clock comes back.
    ~cFrameDriver();
    cFrameDriver(const cFrameDriver&) = delete;
    cFrameDriver& operator=(const cFrameDriver&) = delete;

    // A key by the game's key code (KEY_LEFT, KEY_ESCAPE, ...).
    void Key(uint8_t code, bool down);
    void Button(int button, bool down);
    void Motion(int32_t dx, int32_t dy);
    // Puts the system cursor at a point in design units; the motion the jump makes is read away.
    void Cursor(int x, int y);

    // The timer moves on by `seconds`, then the input is read and the current screen's HandleInput
    // runs.
    void Input(float seconds = 1.0f / 60);
    // Input, then the current screen's Update.
    void Frame(float seconds = 1.0f / 60);
    // Only the timer, for a screen's Update or Draw called by the test.
    void Advance(float seconds);
    // One whole turn of the main loop's frame (timer, input, HandleInput, Update, Draw, present), taking
    // `seconds`.
    void LoopFrame(float seconds = 1.0f / 60);

  private:
    cFrameClock clock;
    uint8_t heldKeys[256] = {};
    uint8_t heldButtons[8] = {};
};
