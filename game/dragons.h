#pragma once
// The three dragons: the green one roams, the bone one also homes in on a drawing marker, the
// black one also throws volleys of fireballs.

#include "game/entity.h"

#include <array>

class cGpuTexture;

class cEnemyDragon : public cEntity
{
  public:
    cEnemyDragon();
    void SetSprite(cSprite* sprite) override;
    void Update(bool frozen) override;

    sVector2 exactPosition; // unrounded centre
    uint8_t turnPositive = 0;
};

class cEnemyBoneDragon : public cEnemyDragon
{
  public:
    void Update(bool frozen) override;
};

class cEnemyBlackDragon : public cEnemyDragon
{
  public:
    cEnemyBlackDragon();
    bool HitsSegment(const sVector2& a, const sVector2& b) override;
    bool IsFinished() override;
    void Update(bool frozen) override;
    void DrawExtras() override;

    cGpuTexture* fireballTexture = nullptr;
    std::array<sProjectileSlot, 3> fireballs{};
    float fireTimer = 3;
};
