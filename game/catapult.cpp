#include "game/catapult.h"

#include "framework/geometry.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "game/game.h"
#include "game/tower.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr float kShotSpeed = 200;
// Degrees per second, the same on every difficulty.
constexpr float kTurnRate = 20;
// The tower counts as in line once it lies within about 0.6 degrees of straight ahead (or behind).
constexpr float kAligned = 0.01f;

} // namespace

cCatapult::~cCatapult()
{
    if (turnSound != -1)
        g_SoundManager->ReleaseInstance(turnSound);
}

bool cCatapult::HitsPoint(const sVector2&)
{
    return false;
}

bool cCatapult::HitsSegment(const sVector2&, const sVector2&)
{
    return false;
}

bool cCatapult::HitsPolyline(const sVector2*, uint32_t)
{
    return false;
}

void cCatapult::StopTurnSound()
{
    if (turnSound == -1)
        return;
    g_SoundManager->StopInstance(turnSound);
    g_SoundManager->ReleaseInstance(turnSound);
    turnSound = -1;
}

// The creak loops while the catapult turns; after a freeze has stopped it, it starts again.
void cCatapult::PlayTurnSound()
{
    if (turnSound == -1)
    {
        turnSound = g_SoundManager->CreateInstance("catapult_turn");
        if (turnSound == -1)
            return;
        g_SoundManager->HoldInstance(turnSound);
        g_SoundManager->PlayInstance(turnSound, true);
    }
    else if (g_SoundManager->IsInstanceStopped(turnSound))
        g_SoundManager->PlayInstance(turnSound, true);
}

// The shot homes on the tower every frame and destroys it when it is less than a frame's travel
// away; it still moves in that frame.
void cCatapult::FlyShot(float dt)
{
    const float distance = SpeedFactor() * kShotSpeed * dt;
    const sVector2 toTarget = target->sprite->position - shot.position;
    NormalizeClamped(&shot.direction, toTarget);
    if (Vec2Length(toTarget) < distance)
    {
        g_Game->DestroyTower(target, true);
        target = nullptr;
    }
    shot.position += shot.direction * distance;
}

void cCatapult::TurnToTarget(float dt)
{
    sVector2 toTarget;
    NormalizeClamped(&toTarget, target->sprite->position - sprite->position);
    const float side = Vec2Dot(HeadingRight(sprite->rotation), toTarget);
    if (std::fabs(side) < kAligned)
    {
        g_SoundManager->PlaySound("catapult_shoot", false);
        sprite->texture = g_TextureManager->GetTexture("catapult2.tga");
        fired = 1;
        shot.position = sprite->position;
        return;
    }
    // A long frame turns no further than the angle still to go, so a slow frame rate cannot swing
    // the catapult back and forth across its target for ever.
    const float ahead = Vec2Dot(HeadingDirection(sprite->rotation), toTarget);
    const float remaining = std::fabs(std::atan2(side, ahead)) / kDegreesToRadians;
    sprite->rotation += std::min(dt * kTurnRate, remaining) * (side > 0 ? 1.0f : -1.0f);
}

void cCatapult::Update(bool frozen)
{
    if (frozen)
    {
        if (turnSound != -1)
            g_SoundManager->StopInstance(turnSound);
        return;
    }
    if (!target)
    {
        StopTurnSound();
        return;
    }
    const float dt = g_Timer->GetDelta();
    if (fired)
    {
        StopTurnSound();
        FlyShot(dt);
        return;
    }
    PlayTurnSound();
    TurnToTarget(dt);
}

void cCatapult::DrawExtras()
{
    if (target && fired)
        g_Game->DrawProjectile(shot, nullptr);
}
