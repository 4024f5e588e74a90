#pragma once
// A tower fires at the marker while it draws a line.

#include "game/entity.h"

// The shortest delay between two shots, by difficulty (seconds).
extern const float g_TowerFireBase[4];

class cEnemyTower : public cEntity
{
  public:
    cEnemyTower();
    // The radius follows the sprite's frame width (the texture's while the frame takes its width).
    void SetSprite(cSprite* sprite) override;
    // The tower itself while it stands, then its bullet in flight (which ends on touching).
    bool HitsSegment(const sVector2& a, const sVector2& b) override;
    // Its centre inside the polygon; the radius plays no part.
    bool HitsPolyline(const sVector2* points, uint32_t count) override;
    // Destroyed and no bullet left in flight.
    bool IsFinished() override;
    void Update(bool frozen) override;
    void DrawExtras() override;

    float fireDelay = 0; // counts down while a line is drawn
    sProjectile bullet;
    uint8_t bulletCount = 0; // in flight: 0 or 1

  private:
    void FlyBullet(float dt);
    void Fire();
};

// A delay on the 0.1 s grid from the difficulty's shortest delay up to 5.9 s.
float RandomTowerDelay();
