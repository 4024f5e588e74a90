// Keyboard and mouse: the stand-in for the snapshot-reading input devices the framework was designed
// around.
//
// A keyboard snapshot is 256 bytes indexed by key code (platform/key_codes.h), bit 7 set while a key is
// down. A mouse snapshot is the motion since the previous read (x, y, wheel in steps of 120 a notch)
// and 8 buttons (0 left, 1 right, 2 middle), bit 7 set while down. A key or button that went down
// since the device's previous read is down in this read even when it has been let go again (a quick
// tap, a touchpad's tap-to-click, a click during a slow frame); its release shows in the next read.
// Devices follow the window's focus as foreground devices do: while the window does not have the
// keyboard focus a device cannot be acquired, and an acquired device that loses the focus reports its
// input as lost, so a frame without the focus sees nothing held and no motion. The mouse's exclusive
// level holds and hides the cursor (SDL's relative mouse mode) while the device is acquired; the
// shared level leaves the cursor free.
//
// The state comes from SDL's events as they are pumped (an event watch), so whoever pumps the queue
// need not pass input events on. Tests drive the same path with the Simulate...ForTests calls.
#pragma once

#include <cstdint>
#include <memory>

class cWindow;

enum class eInputResult
{
    Ok,
    InputLost,           // the device lost its acquisition since the last read
    NotAcquired,         // read without an acquisition
    OtherAppHasPriority, // acquisition refused: the window does not have the focus
};

enum class eMouseLevel
{
    Shared,
    Exclusive,
};

struct sMouseSnapshot
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t wheel = 0;
    uint8_t buttons[8] = {};
};

constexpr int kKeyCount = 256;
constexpr int kMouseButtonCount = 8;

class cKeyboardDevice
{
public:
    // Null when the window has no platform window to follow.
    static std::unique_ptr<cKeyboardDevice> Create(const cWindow& window);
    ~cKeyboardDevice();
    cKeyboardDevice(const cKeyboardDevice&) = delete;
    cKeyboardDevice& operator=(const cKeyboardDevice&) = delete;

    eInputResult Acquire();
    void Unacquire();
    eInputResult ReadState(uint8_t (&keys)[kKeyCount]);

private:
    cKeyboardDevice() = default;
    bool m_Acquired = false;
};

class cMouseDevice
{
public:
    static std::unique_ptr<cMouseDevice> Create(const cWindow& window);
    ~cMouseDevice();
    cMouseDevice(const cMouseDevice&) = delete;
    cMouseDevice& operator=(const cMouseDevice&) = delete;

    // The level takes effect at the next acquisition.
    void SetLevel(eMouseLevel level) { m_Level = level; }
    eInputResult Acquire();
    void Unacquire();
    eInputResult ReadState(sMouseSnapshot& state);

private:
    cMouseDevice() = default;
    void HoldCursor(bool hold);
    eMouseLevel m_Level = eMouseLevel::Shared;
    bool m_Acquired = false;
    bool m_HoldingCursor = false;
};

// Tests: the events a user's devices would bring, fed through the same handling as SDL's own.
void SimulateFocusForTests(const cWindow& window, bool focused);
void SimulateKeyForTests(uint32_t scancode, bool down); // scancode: SDL's (USB usage) number
void SimulateMouseButtonForTests(int button, bool down); // 0 left, 1 right, 2 middle, 3 and 4 extra
void SimulateMouseMotionForTests(int32_t dx, int32_t dy);
void SimulateMouseWheelForTests(int32_t notches);
