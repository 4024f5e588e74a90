#pragma once
// What a placed level object is. The level reader stores it in the object's
// sprite; the stage start, the capture and the drawing act on it.

#include <cstdint>

enum eObjectKind : int32_t
{
    eObjectKind_Decoration = 0,
    eObjectKind_GreenDragon = 1,
    eObjectKind_Tower = 2,
    eObjectKind_Trooper = 3,
    eObjectKind_CatapultTrigger = 4,
    eObjectKind_Catapult = 5,
    eObjectKind_BoneDragon = 6,
    eObjectKind_BlackDragon = 7,
    eObjectKind_Boss = 8,
};

// The kind a stored kind byte stands for: bytes the game does not know load
// as decorations.
inline eObjectKind ObjectKindFromByte(uint8_t stored)
{
    return stored <= eObjectKind_Boss ? static_cast<eObjectKind>(stored) : eObjectKind_Decoration;
}
