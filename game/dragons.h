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
    // Takes the sprite's position and gives it a random heading.
    void SetSprite(cSprite* sprite) override;
    void Update(bool frozen) override;

    sVector2 exactPosition; // unrounded centre
    uint8_t turnPositive = 0;

  protected:
    // The roaming step at `speed`, homing on the marker at homingRate degrees per second while it
    // draws a line (no homing with a rate of 0). False when the dragon bounced.
    bool RoamFrame(float speed, float homingRate, float dt);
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
    // The dragon itself while visible, then each fireball in flight (a touched one ends).
    bool HitsSegment(const sVector2& a, const sVector2& b) override;
    // Hidden and no fireball left in flight.
    bool IsFinished() override;
    void Update(bool frozen) override;
    // The fireballs, then the dragon above them.
    void DrawExtras() override;

    cGpuTexture* fireballTexture = nullptr; // the texture manager's
    std::array<sProjectileSlot, 3> fireballs{};
    float fireTimer = 3;

  private:
    void FireVolley();
};
