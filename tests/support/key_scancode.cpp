/*
 * Turns a key code back into a scancode by running KeyCodeFromScancode over 0 to 511 until one
 * matches.
 */
#include "support/key_scancode.h"

#include "platform/key_codes.h"

namespace
{

constexpr uint32_t kScancodeCount = 512;

} // namespace

uint32_t ScancodeOf(uint8_t code)
{
    for (uint32_t scancode = 0; scancode < kScancodeCount; ++scancode)
        if (KeyCodeFromScancode(scancode) == code)
            return scancode;
    return 0;
}
