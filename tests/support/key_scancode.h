// The platform's scancode of one of the game's key codes, for tests that press keys through the
// platform's own event handling.
#pragma once

#include <cstdint>

// The first scancode that maps onto `code`; 0 when none does.
uint32_t ScancodeOf(uint8_t code);
