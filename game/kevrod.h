#pragma once
// The boss: it wanders, lays eggs that hatch into green dragons and throws homing lightning.

#include "game/entity.h"

class cGpuTexture;

class cEnemyKevrod : public cEntity
{
  public:
    cEnemyKevrod();
    ~cEnemyKevrod() override;
    // Takes the sprite's position; the heading stays the one the level gives it.
    void SetSprite(cSprite* sprite) override;
    // The boss, then a lying egg, then the lightning: a touched egg or bolt is destroyed.
    bool HitsSegment(const sVector2& a, const sVector2& b) override;
    // An egg or a bolt inside the polygon is destroyed (without making the result true), then the
    // boss's own capture test.
    bool HitsPolyline(const sVector2* points, uint32_t count) override;
    void Update(bool frozen) override;
    // The lightning, then the boss above it.
    void DrawExtras() override;

    // Made by the constructor; the stage start hands it to the level, which owns it from then on.
    cSprite* GetEggSprite() const { return egg; }
    // A new green dragon at `position`, added to the game with its sprite.
    void HatchEgg(const sVector2& position);

    cGpuTexture* lightningTexture = nullptr; // the texture manager's
    cGpuTexture* eggTexture = nullptr;
    cGpuTexture* hatchTexture = nullptr;
    sProjectileSlot lightning;
    cSprite* egg = nullptr;
    sVector2 exactPosition; // unrounded centre
    int32_t fireSound = -1; // held instance of "kevrod_fire"
    float lightningCooldown = 4;
    float eggTimer = 22;
    float hatchTimer = 0; // since the egg was laid
    uint8_t turnPositive = 0;
    uint8_t eggPresent = 0;

  private:
    void UpdateEgg(float dt);
    void UpdateLightning(float dt);
    void LayEgg();
    void ThrowLightning();
    void DestroyEgg();
    void EndLightning();
};
