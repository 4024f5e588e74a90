#pragma once
// Power-ups: a token lying on the field until a capture collects it, then the running icon of what
// it gave.

#include <cstdint>
#include <memory>

class cSprite;

enum ePowerUpKind : int32_t
{
    ePowerUpKind_Token = 0,
    ePowerUpKind_Speed = 1,
    ePowerUpKind_ExtraLife = 2,
    ePowerUpKind_KillMonster = 3,
    ePowerUpKind_FreezeAll = 4,
    ePowerUpKind_FreezeTowers = 5,
    ePowerUpKind_FreezeMonsters = 6,
    ePowerUpKind_ExtraTime = 7,
    ePowerUpKind_Shield = 8,
};

// The collected kinds that run for their time (faster marker, the freezes, the shield); the others act
// at once and their icon only stays a while.
inline bool IsTimedPowerUp(int32_t kind)
{
    return kind != ePowerUpKind_Token && kind != ePowerUpKind_ExtraLife && kind != ePowerUpKind_KillMonster &&
           kind != ePowerUpKind_ExtraTime;
}

struct sPowerUp
{
    int32_t kind = ePowerUpKind_Token; // ePowerUpKind
    std::unique_ptr<cSprite> sprite;   // token, then icon
    float timeLeft = 0;
};
