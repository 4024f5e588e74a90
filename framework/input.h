// The one keyboard and mouse reader, g_Input. The main loop reads both devices once per frame
// (Update, before the current screen's HandleInput) and the screens ask the frame's snapshot whether
// a key or button is held, whether it was just pressed (each press is reported once), how far the
// mouse moved and where the system cursor stands in design units. A key or button that went down
// since the previous frame is held in this frame's snapshot even when it was let go again before the
// read, so a quick tap or a tap-to-click is seen; it reads up in the frame after.
//
// Key codes are those of platform/key_codes.h (Escape 1, Return 28, arrows 200/203/205/208, ...);
// mouse button 0 is the left one. While the window does not have the focus a frame reads as all
// zero: nothing held, nothing pressed, no motion, and every press edge re-armed. A device that cannot
// be made reads as zero always. The game captures the mouse (exclusive: cursor held and hidden, only
// motion comes in) while the mouse steers the marker, and puts the cursor back when it lets go.
#pragma once

#include "platform/input.h"
#include "platform/key_codes.h" // the key codes screens pass, reached through this header

#include <cstdint>
#include <memory>

class cWindow;

class cInput
{
public:
    // Opens both devices for the renderer's window. All press edges start armed.
    explicit cInput(cWindow* window);
    ~cInput();
    cInput(const cInput&) = delete;
    cInput& operator=(const cInput&) = delete;

    void Update();

    bool KeyDown(uint8_t code) const;
    bool KeyPressed(uint8_t code);
    // Buttons 0..7; any other number is never down nor pressed.
    bool ButtonDown(int button) const;
    bool ButtonPressed(int button);
    // 0 x, 1 y, 2 wheel: this frame's motion in mouse units; any other axis 0.
    int GetMouseAxis(int axis) const;

    // The system cursor in design units, read anew on every call and not clamped (outside the
    // viewport it lies below 0 or beyond the design size). A null pointer skips that axis.
    void GetCursorPosition(int* x, int* y) const;
    void SetCursorPosition(int x, int y);
    // Captured hides the software cursor; the mouse goes exclusive while captured and exclusive is
    // asked. (1, 1) captures, (0, 1) releases.
    void SetMouseMode(uint8_t captured, uint8_t exclusive);

    bool IsMouseCaptured() const { return mouseCaptured != 0; }
    bool IsMouseExclusive() const { return mouseExclusive != 0; }

private:
    void ClearSnapshot();
    // Reads one device; false when the frame must be all zero (acquisition refused).
    template <typename tDevice, typename tState> bool Read(tDevice* device, tState& state);

    cWindow* window;
    std::unique_ptr<cKeyboardDevice> keyboard;
    std::unique_ptr<cMouseDevice> mouse;
    uint8_t keys[kKeyCount] = {};
    sMouseSnapshot mouseState;
    uint8_t keyReady[kKeyCount];
    uint8_t buttonReady[kMouseButtonCount];
    uint8_t mouseCaptured = 0;
    uint8_t mouseExclusive = 0;
};

// Design units from viewport pixels and back, rounded half away from zero.
int DesignFromPixels(int pixels, float scale);
int PixelsFromDesign(int design, float scale);

extern cInput* g_Input;
