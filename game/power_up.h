#pragma once
// Power-ups: a token lying on the field until a capture collects it, then the running icon of what
// it gave.

#include <cstdint>
#include <memory>
#include <vector>

class cEntity;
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
constexpr int32_t kPowerUpKindCount = 9;

// Seconds a record lasts, by kind: a token lies on the field, a timed effect runs, and an effect given
// at once (extra life, kill a monster, extra time) keeps its icon on screen.
constexpr float g_PowerUpDurations[kPowerUpKindCount] = {20, 10, 5, 5, 8, 12, 12, 5, 7};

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

// The monster the kill-a-monster power-up takes: one of the first ten dragons and troopers in play
// (visible) in the list, at random; null when there is none. The boss and the towers are never taken.
cEntity* ChooseMonsterToKill(const std::vector<std::unique_ptr<cEntity>>& entities);
