/*
 * Turns the keyboard and mouse into one snapshot per frame and answers queries from it. Update
 * fills keys and mouseState; the Down queries test a bit there, and the Pressed queries also use
 * up a ready flag, which a later Update gives back. The cursor functions bypass the snapshot: they
 * ask the window directly and convert through the renderer's scale and viewport, so they need
 * g_Renderer.
 */
#include "framework/input.h"

#include "framework/renderer.h"
#include "framework/rounding.h"
#include "platform/window.h"

#include <algorithm>
#include <cstring>

cInput* g_Input = nullptr;

namespace
{

constexpr uint8_t kDown = 0x80;

} // namespace

int DesignFromPixels(int pixels, float scale) { return RoundHalfAway(float(pixels) / scale); }

// Rounding makes the two conversions inexact: at scale 1.5, design 5 becomes 7.5 and so 8 pixels,
// and 8 / 1.5 = 5.33 comes back as 5.
int PixelsFromDesign(int design, float scale) { return RoundHalfAway(scale * float(design)); }

cInput::cInput(cWindow* window) : window(window)
{
    std::fill(std::begin(keyReady), std::end(keyReady), 1);
    std::fill(std::begin(buttonReady), std::end(buttonReady), 1);
    if (!window)
        return;
    // An acquisition refused here (the window has no focus yet) is repaired by the first reads.
    keyboard = cKeyboardDevice::Create(*window);
    if (keyboard)
        keyboard->Acquire();
    mouse = cMouseDevice::Create(*window);
    if (mouse)
    {
        mouse->SetLevel(eMouseLevel::Shared);
        mouse->Acquire();
    }
}

cInput::~cInput()
{
    if (keyboard)
        keyboard->Unacquire();
    keyboard.reset();
    if (mouse)
        mouse->Unacquire();
    mouse.reset();
}

void cInput::ClearSnapshot()
{
    std::memset(keys, 0, sizeof keys);
    mouseState = sMouseSnapshot{};
}

template <typename tDevice, typename tState> bool cInput::Read(tDevice* device, tState& state)
{
    // An absent device counts as read and leaves its part of the cleared snapshot at zero, so a
    // missing mouse does not silence the keyboard.
    if (!device || device->ReadState(state) == eInputResult::Ok)
        return true;
    eInputResult result = device->Acquire();
    while (result == eInputResult::InputLost)
        result = device->Acquire();
    // Re-acquired (or some other trouble): this device reads as idle this frame.
    return result != eInputResult::OtherAppHasPriority && result != eInputResult::NotAcquired;
}

// Re-arming looks at the previous frame's snapshot, so it must come before the clearing; otherwise
// a held key would report a press every frame. For a key asked about each frame, down in frames 1
// and 2, up in 3 and down in 4, KeyPressed is true in 1 and 4 only.
void cInput::Update()
{
    // A press edge is re-armed only by a snapshot in which its key was up.
    for (int k = 0; k < kKeyCount; ++k)
        if (!keyReady[k] && !keys[k])
            keyReady[k] = 1;
    for (int b = 0; b < kMouseButtonCount; ++b)
        if (!buttonReady[b] && !mouseState.buttons[b])
            buttonReady[b] = 1;

    ClearSnapshot();
    // A refused device zeroes both, so the keyboard and the mouse always describe the same frame.
    if (!Read(keyboard.get(), keys) || !Read(mouse.get(), mouseState))
        ClearSnapshot();
}

bool cInput::KeyDown(uint8_t code) const { return keys[code] & kDown; }

bool cInput::KeyPressed(uint8_t code)
{
    // The first caller uses up the press, so a second query in the same frame gets false. A press
    // that was not asked about stays available while the key is held.
    if (!KeyDown(code) || !keyReady[code])
        return false;
    keyReady[code] = 0;
    return true;
}

bool cInput::ButtonDown(int button) const
{
    return button >= 0 && button < kMouseButtonCount && (mouseState.buttons[button] & kDown);
}

bool cInput::ButtonPressed(int button)
{
    // ButtonDown also checks the range, so it must come before buttonReady is indexed.
    if (!ButtonDown(button) || !buttonReady[button])
        return false;
    buttonReady[button] = 0;
    return true;
}

int cInput::GetMouseAxis(int axis) const
{
    switch (axis)
    {
    case 0:
        return mouseState.x;
    case 1:
        return mouseState.y;
    case 2:
        return mouseState.wheel;
    default:
        return 0;
    }
}

// The viewport offset is in pixels and comes off before the division: cursor x 170 with viewport x
// 20 at scale 1.5 gives 100. Without a window the outputs stay untouched.
void cInput::GetCursorPosition(int* x, int* y) const
{
    if (!window)
        return;
    const sPoint cursor = window->GetCursorPosition();
    const float scale = g_Renderer->GetScale();
    if (x)
        *x = DesignFromPixels(cursor.x - int(g_Renderer->GetViewportX()), scale);
    if (y)
        *y = DesignFromPixels(cursor.y - int(g_Renderer->GetViewportY()), scale);
}

void cInput::SetCursorPosition(int x, int y)
{
    if (!window)
        return;
    const float scale = g_Renderer->GetScale();
    window->SetCursorPosition(int(g_Renderer->GetViewportX()) + PixelsFromDesign(x, scale),
                              int(g_Renderer->GetViewportY()) + PixelsFromDesign(y, scale));
}

void cInput::SetMouseMode(uint8_t captured, uint8_t exclusive)
{
    const uint8_t capture = captured ? 1 : 0;
    if (capture != mouseCaptured)
    {
        g_Renderer->SetCursorVisible(capture == 0);
        mouseCaptured = capture;
    }
    // Exclusive holds only while captured, so (0, 1) gives 0 here and returns the mouse to the
    // shared level.
    const uint8_t wanted = exclusive && mouseCaptured ? 1 : 0;
    if (wanted == mouseExclusive)
        return;
    if (mouse)
    {
        // The level is changed between Unacquire and Acquire; if the Acquire is refused, Read
        // tries again after its next failed read.
        mouse->Unacquire();
        mouse->SetLevel(wanted ? eMouseLevel::Exclusive : eMouseLevel::Shared);
        mouse->Acquire();
    }
    mouseExclusive = wanted;
}
