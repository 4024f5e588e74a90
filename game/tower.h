#pragma once
// A tower fires at the marker while it draws a line.

#include "game/entity.h"

extern const float g_TowerFireBase[4];

class cEnemyTower : public cEntity
{
  public:
    cEnemyTower();
    void SetSprite(cSprite* sprite) override;
    bool HitsSegment(const sVector2& a, const sVector2& b) override;
    bool HitsPolyline(const sVector2* points, uint32_t count) override;
    bool IsFinished() override;
    void Update(bool frozen) override;
    void DrawExtras() override;

    float fireDelay = 0;
    sProjectile bullet;
    uint8_t bulletCount = 0;
};
