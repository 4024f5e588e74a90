#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>

namespace
{

constexpr int32_t kWheelStep = 120;
constexpr uint8_t kDown = 0x80;

// What the event watch has seen, shared by both devices of the one game window.
struct sInputTracker
{
    uint32_t windowId = 0;
    bool focused = false;
    uint8_t keys[kKeyCount] = {};
    uint8_t buttons[kMouseButtonCount] = {};
    // Went down since the device's last read: a press let go again before that read still reads as
    // down in it, and its release shows in the read after.
    uint8_t keysPressed[kKeyCount] = {};
    uint8_t buttonsPressed[kMouseButtonCount] = {};
    int32_t motionX = 0, motionY = 0, wheel = 0;
    int devices = 0;
};

sInputTracker g_Tracker;

// SDL numbers buttons 1 left, 2 middle, 3 right, 4 and 5 extra; ours are 0 left, 1 right, 2 middle.
int ButtonIndex(uint8_t sdlButton)
{
    // Middle and right swap places; the extra buttons just shift down by one, so 4 becomes 3.
    // Buttons beyond the table give -1, which OnEvent ignores.
    switch (sdlButton)
    {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return sdlButton >= 1 && sdlButton <= kMouseButtonCount ? sdlButton - 1 : -1;
    }
}

// The inverse of ButtonIndex. The index is not checked here, so the caller must keep it below
// kMouseButtonCount.
uint8_t SdlButton(int index)
{
    static constexpr uint8_t kSdlButtons[kMouseButtonCount] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE,
                                                               4, 5, 6, 7, 8};
    return kSdlButtons[index];
}

// A key's or button's event: its state now, and whether it went down since the last read.
void Track(uint8_t& state, uint8_t& pressed, bool down)
{
    state = down ? kDown : 0;
    if (down)
        pressed = kDown;
}

// What a read reports of each key or button, held or pressed since the last read; the presses are
// then taken.
template <size_t tCount>
void TakeStates(uint8_t (&out)[tCount], const uint8_t (&state)[tCount], uint8_t (&pressed)[tCount])
{
    for (size_t i = 0; i < tCount; ++i)
        out[i] = state[i] | pressed[i];
    std::fill(std::begin(pressed), std::end(pressed), 0);
}

void OnWindowEvent(const SDL_WindowEvent& event)
{
    if (event.windowID != g_Tracker.windowId)
        return;
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        g_Tracker.focused = true;
    else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        g_Tracker.focused = false;
}

void OnEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_WINDOWEVENT:
        OnWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const uint8_t code = KeyCodeFromScancode(event.key.keysym.scancode))
            Track(g_Tracker.keys[code], g_Tracker.keysPressed[code], event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const int index = ButtonIndex(event.button.button); index >= 0)
            Track(g_Tracker.buttons[index], g_Tracker.buttonsPressed[index],
                  event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEMOTION:
        g_Tracker.motionX += event.motion.xrel;
        g_Tracker.motionY += event.motion.yrel;
        break;
    case SDL_MOUSEWHEEL:
    {
        const int32_t sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        g_Tracker.wheel += sign * event.wheel.y * kWheelStep;
        break;
    }
    default:
        break;
    }
}

int SDLCALL WatchEvent(void*, SDL_Event* event)
{
    OnEvent(*event);
    // SDL ignores what an event watch returns, so the event stays queued for the rest of the
    // program.
    return 0;
}

bool StartTracking(const cWindow& window)
{
    SDL_Window* sdlWindow = window.GetSdlWindow();
    if (!sdlWindow)
        return false;
    // Only the first device resets the tracker and chooses the window; a later one joins with the
    // state as it stands. The reset also clears the count, so it is set back to 1.
    if (g_Tracker.devices++ == 0)
    {
        g_Tracker = sInputTracker{};
        g_Tracker.devices = 1;
        g_Tracker.windowId = SDL_GetWindowID(sdlWindow);
        // The window may already have the focus, in which case no focus event would come to report
        // it.
        g_Tracker.focused = SDL_GetKeyboardFocus() == sdlWindow;
        SDL_AddEventWatch(WatchEvent, nullptr);
    }
    return true;
}

void StopTracking()
{
    if (--g_Tracker.devices == 0)
        SDL_DelEventWatch(WatchEvent, nullptr);
}

void ClearMotion() { g_Tracker.motionX = g_Tracker.motionY = g_Tracker.wheel = 0; }

// The foreground rule shared by both devices: acquisition needs the focus and ends when it goes.
eInputResult Acquire(bool& acquired)
{
    if (!g_Tracker.focused)
        return eInputResult::OtherAppHasPriority;
    acquired = true;
    return eInputResult::Ok;
}

eInputResult CheckAcquired(bool& acquired)
{
    // After a focus loss the first check returns InputLost and clears the flag. Later ones return
    // NotAcquired until the device is acquired again, even if the focus is back.
    if (!acquired)
        return eInputResult::NotAcquired;
    if (!g_Tracker.focused)
    {
        acquired = false;
        return eInputResult::InputLost;
    }
    return eInputResult::Ok;
}

} // namespace

std::unique_ptr<cKeyboardDevice> cKeyboardDevice::Create(const cWindow& window)
{
    if (!StartTracking(window))
        return nullptr;
    return std::unique_ptr<cKeyboardDevice>(new cKeyboardDevice());
}

cKeyboardDevice::~cKeyboardDevice() { StopTracking(); }

eInputResult cKeyboardDevice::Acquire()
{
    const bool wasAcquired = m_Acquired;
    const eInputResult result = ::Acquire(m_Acquired);
    // Keys pressed before the acquisition are not this device's to report.
    if (result == eInputResult::Ok && !wasAcquired)
        std::fill(std::begin(g_Tracker.keysPressed), std::end(g_Tracker.keysPressed), 0);
    return result;
}

void cKeyboardDevice::Unacquire() { m_Acquired = false; }

eInputResult cKeyboardDevice::ReadState(uint8_t (&keys)[kKeyCount])
{
    const eInputResult result = CheckAcquired(m_Acquired);
    if (result == eInputResult::Ok)
        TakeStates(keys, g_Tracker.keys, g_Tracker.keysPressed);
    return result;
}

std::unique_ptr<cMouseDevice> cMouseDevice::Create(const cWindow& window)
{
    if (!StartTracking(window))
        return nullptr;
    return std::unique_ptr<cMouseDevice>(new cMouseDevice());
}

cMouseDevice::~cMouseDevice()
{
    // Relative mode belongs to SDL as a whole, not to this object, so it would outlast the device
    // if not released here.
    HoldCursor(false);
    StopTracking();
}

void cMouseDevice::HoldCursor(bool hold)
{
    if (hold == m_HoldingCursor)
        return;
    // A video driver without relative mode (headless) leaves the cursor free; motion still comes in.
    SDL_SetRelativeMouseMode(hold ? SDL_TRUE : SDL_FALSE);
    m_HoldingCursor = hold;
}

eInputResult cMouseDevice::Acquire()
{
    const bool wasAcquired = m_Acquired;
    const eInputResult result = ::Acquire(m_Acquired);
    if (result == eInputResult::Ok && !wasAcquired)
    {
        // Motion and presses made before the acquisition are not this device's to report.
        ClearMotion();
        std::fill(std::begin(g_Tracker.buttonsPressed), std::end(g_Tracker.buttonsPressed), 0);
        HoldCursor(m_Level == eMouseLevel::Exclusive);
    }
    return result;
}

void cMouseDevice::Unacquire()
{
    m_Acquired = false;
    HoldCursor(false);
}

eInputResult cMouseDevice::ReadState(sMouseSnapshot& state)
{
    const eInputResult result = CheckAcquired(m_Acquired);
    if (result != eInputResult::Ok)
    {
        HoldCursor(false);
        return result;
    }
    state.x = g_Tracker.motionX;
    state.y = g_Tracker.motionY;
    state.wheel = g_Tracker.wheel;
    TakeStates(state.buttons, g_Tracker.buttons, g_Tracker.buttonsPressed);
    ClearMotion();
    return result;
}

// Like the other Simulate functions, this calls OnEvent directly, bypassing SDL's queue. A device
// must exist first, since the window has to match the tracked one and creating the first device
// resets the tracker.
void SimulateFocusForTests(const cWindow& window, bool focused)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window.GetSdlWindow());
    event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    OnEvent(event);
}

void SimulateKeyForTests(uint32_t scancode, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = SDL_Scancode(scancode);
    OnEvent(event);
}

void SimulateMouseButtonForTests(int button, bool down)
{
    // SdlButton indexes its table unchecked, so numbers out of range stop here.
    if (button < 0 || button >= kMouseButtonCount)
        return;
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SdlButton(button);
    OnEvent(event);
}

void SimulateMouseMotionForTests(int32_t dx, int32_t dy)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    OnEvent(event);
}

void SimulateMouseWheelForTests(int32_t notches)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    OnEvent(event);
}
