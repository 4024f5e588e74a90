#pragma once
// A catapult, armed when its trigger is captured, turns to a tower and shoots it down.

#include "game/entity.h"

class cEnemyTower;

class cCatapult : public cEntity
{
  public:
    cCatapult() = default;
    ~cCatapult() override;
    bool HitsPoint(const sVector2& point) override;
    bool HitsSegment(const sVector2& a, const sVector2& b) override;
    bool HitsPolyline(const sVector2* points, uint32_t count) override;
    void Update(bool frozen) override;
    void DrawExtras() override;

    void SetTrigger(cSprite* trigger) { this->trigger = trigger; }
    cSprite* GetTrigger() const { return trigger; }

    cEnemyTower* target = nullptr;
    cSprite* trigger = nullptr;
    sProjectile shot;
    int32_t turnSound = -1;
    uint8_t fired = 0;
};
