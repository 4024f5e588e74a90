#pragma once
// The boss: it wanders, lays eggs that hatch into green dragons and throws homing lightning.

#include "game/entity.h"

class cGpuTexture;

class cEnemyKevrod : public cEntity
{
  public:
    cEnemyKevrod();
    ~cEnemyKevrod() override;
    void SetSprite(cSprite* sprite) override;
    bool HitsSegment(const sVector2& a, const sVector2& b) override;
    bool HitsPolyline(const sVector2* points, uint32_t count) override;
    void Update(bool frozen) override;
    void DrawExtras() override;

    // Made by the constructor; the stage start hands it to the level, which owns it from then on.
    cSprite* GetEggSprite() const { return egg; }
    void HatchEgg(const sVector2& position);

    cGpuTexture* lightningTexture = nullptr;
    cGpuTexture* eggTexture = nullptr;
    cGpuTexture* hatchTexture = nullptr;
    sProjectileSlot lightning;
    cSprite* egg = nullptr;
    sVector2 exactPosition;
    int32_t fireSound = -1;
    float lightningCooldown = 4;
    float eggTimer = 22;
    float hatchTimer = 0;
    uint8_t turnPositive = 0;
    uint8_t eggPresent = 0;
};
