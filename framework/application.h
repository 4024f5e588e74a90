#pragma once
// The interface of the two top-level screens (the menu and the play-field).
// Exactly one is current at a time, in g_CurrentApp; the main loop, the
// window messages and the screen fade reach the current screen through it,
// reading it anew before every call, so a switch made while handling input
// takes effect for the update and drawing of the same turn. Switching never
// destroys a screen.
#include <cstdint>

class IApplication {
public:
    virtual ~IApplication() = default;
    virtual void Update() = 0;
    virtual void Draw() = 0;
    virtual void HandleInput() = 0;
    // One typed 8-bit character (Enter 13, Escape 27, Backspace 8, Tab 9 too).
    virtual void OnChar(uint8_t character) = 0;
};

extern IApplication* g_CurrentApp;
