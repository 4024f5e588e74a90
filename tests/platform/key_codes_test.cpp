// The key codes the screens ask for must come from the right physical keys.
#include "platform/key_codes.h"

#include <gtest/gtest.h>

#include <map>

TEST(KeyCodes, ScreenKeysMapFromTheirScancodes)
{
    // SDL scancodes are USB usage numbers.
    const struct
    {
        uint32_t scancode;
        uint8_t code;
    } cases[] = {
        {41, KEY_ESCAPE}, {26, KEY_W},    {4, KEY_A},     {22, KEY_S},     {7, KEY_D},
        {40, KEY_RETURN}, {88, KEY_NUMPADENTER},          {82, KEY_UP},    {80, KEY_LEFT},
        {79, KEY_RIGHT},  {81, KEY_DOWN}, {30, 2},        {39, 11},        {44, 57},   // 1, 0, space
        {224, 29},        {228, 157},     {226, 56},      {230, 184},      {58, 59},   // ctrl, alt, F1
        {0, 0},           {300, 0},       {512, 0},       {0xFFFFFFFF, 0}, // no key, media, beyond
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyCodeFromScancode(c.scancode), c.code) << "scancode " << c.scancode;
}

TEST(KeyCodes, NoTwoKeysShareACode)
{
    // The one deliberate pair: ISO keyboards report the key beside Return either way.
    std::map<uint8_t, uint32_t> seen;
    for (uint32_t scancode = 0; scancode < 512; ++scancode)
    {
        const uint8_t code = KeyCodeFromScancode(scancode);
        if (code == 0 || scancode == 50)
            continue;
        EXPECT_TRUE(seen.emplace(code, scancode).second)
            << "code " << int(code) << " from scancodes " << seen[code] << " and " << scancode;
    }
    EXPECT_GT(seen.size(), 100u);
}
