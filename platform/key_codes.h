// Key codes: the keyboard snapshot is indexed by the scan codes of the input layer the game was
// designed for (Escape 1, Return 28, the arrows 200, 203, 205, 208, ...), so the screens' numbers keep
// their meaning. The platform's keys are mapped onto them here.
#pragma once

#include <cstdint>

// The codes the screens ask for by name.
enum eKeyCode : uint8_t
{
    KEY_ESCAPE = 1,
    KEY_W = 17,
    KEY_RETURN = 28,
    KEY_A = 30,
    KEY_S = 31,
    KEY_D = 32,
    KEY_NUMPADENTER = 156,
    KEY_UP = 200,
    KEY_LEFT = 203,
    KEY_RIGHT = 205,
    KEY_DOWN = 208,
};

// The key code of an SDL scancode (a USB usage number); 0 for keys that have none.
uint8_t KeyCodeFromScancode(uint32_t scancode);
