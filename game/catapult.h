#pragma once
// A catapult, armed when its trigger is captured, turns to a tower and shoots it down.

#include "game/entity.h"

class cEnemyTower;

class cCatapult : public cEntity
{
  public:
    cCatapult() = default;
    ~cCatapult() override;
    // A catapult is never hit and never captured.
    bool HitsPoint(const sVector2& point) override;
    bool HitsSegment(const sVector2& a, const sVector2& b) override;
    bool HitsPolyline(const sVector2* points, uint32_t count) override;
    // Frozen only silences the turning noise (catapults are frozen by nothing but the
    // freeze-everything power-up, which updates them once to do so).
    void Update(bool frozen) override;
    void DrawExtras() override;

    void SetTrigger(cSprite* trigger) { this->trigger = trigger; }
    cSprite* GetTrigger() const { return trigger; }

    cEnemyTower* target = nullptr; // written by the capture, cleared when the tower goes
    cSprite* trigger = nullptr;    // the level's
    sProjectile shot;
    int32_t turnSound = -1; // held instance of the turning noise
    uint8_t fired = 0;

  private:
    void StopTurnSound();
    void PlayTurnSound();
    void FlyShot(float dt);
    void TurnToTarget(float dt);
};
