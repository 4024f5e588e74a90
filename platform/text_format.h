#pragma once
// The text-format bits DrawText takes, with the values of the Windows
// constants the game's screens were written with (combinations such as 5 and
// 0x15 appear as plain numbers in their tables).

#include <cstdint>

enum eTextFormat : uint32_t
{
    kTextCenter = 0x1,
    kTextRight = 0x2,
    kTextVCenter = 0x4,
    kTextWordBreak = 0x10,
    kTextNoClip = 0x100,
};
