/*
 * Turns a player's actions into SDL events addressed to the program's window, while the pointer
 * goes through g_Input. TapKey and Click press at once and note a release time in `held`. Nothing
 * is let go until ReleaseDue runs with a `now` that has reached that time, so the caller must keep
 * calling it on the same clock. The direction key is kept apart from `held` and has no time limit.
 */
#include "support/player_hands.h"

#include "framework/input.h"
#include "framework/renderer.h"
#include "platform/key_codes.h"
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>

namespace
{

uint32_t ScancodeOf(uint8_t code)
{
    for (uint32_t scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode)
        if (KeyCodeFromScancode(scancode) == code)
            return scancode;
    return 0;
}

uint32_t WindowId()
{
    SDL_Window* window =
        g_Renderer && g_Renderer->GetWindow() ? g_Renderer->GetWindow()->GetSdlWindow() : nullptr;
    // 0 stands for no window yet.
    return window ? SDL_GetWindowID(window) : 0;
}

} // namespace

void cPlayerHands::Focus()
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId();
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&event);
    // Records that the event was pushed, not that the program has handled it.
    focused = true;
}

void cPlayerHands::Key(uint8_t code, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = WindowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_Scancode(ScancodeOf(code));
    event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
    SDL_PushEvent(&event);
}

void cPlayerHands::Button(bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = WindowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    SDL_PushEvent(&event);
}

void cPlayerHands::Motion(int dx, int dy)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId();
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    SDL_PushEvent(&event);
}

void cPlayerHands::MoveCursor(int x, int y)
{
    // Keeps the point inside the 1024 × 768 design space: x = 1024 becomes 1023.
    g_Input->SetCursorPosition(std::clamp(x, 0, 1023), std::clamp(y, 0, 767));
}

void cPlayerHands::TapKey(uint8_t code, double now, double hold)
{
    Key(code, true);
    held.push_back({code, now + hold});
}

void cPlayerHands::Click(int x, int y, double now, double hold)
{
    MoveCursor(x, y);
    Button(true);
    held.push_back({-1, now + hold});
}

void cPlayerHands::HoldDirection(uint8_t code)
{
    // Asking for the key already held pushes nothing, so callers may repeat the request every
    // turn.
    if (directionKey == code)
        return;
    // The old key goes up before the new one goes down, so two directions are never held together
    // from here.
    if (directionKey)
        Key(directionKey, false);
    directionKey = code;
    if (code)
        Key(code, true);
}

void cPlayerHands::ReleaseDue(double now)
{
    // The index moves on only past an entry that stays; after an erase the next entry has slid
    // into place `i`.
    for (size_t i = 0; i < held.size();)
    {
        if (held[i].until > now)
        {
            ++i;
            continue;
        }
        if (held[i].key < 0)
            Button(false);
        else
            Key(uint8_t(held[i].key), false);
        held.erase(held.begin() + std::ptrdiff_t(i));
    }
}

void cPlayerHands::ReleaseAll()
{
    HoldDirection(0);
    // A time later than any real release time, so every entry in `held` counts as due.
    ReleaseDue(1e300);
}
