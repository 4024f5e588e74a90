/*
 * Moves the dragons each frame and runs the black one's fireballs. Each Update goes through
 * RoamFrame, which chooses between wandering and homing and hands the sprite, the unrounded centre
 * and the wander sign to the shared Roam step. SetSprite has to come before the first Update,
 * because roaming starts from the centre stored there. The black dragon's fireballs live in fixed
 * slots that outlast it: they fly, hit and draw while it is hidden, and IsFinished waits for the
 * last one to end.
 */
#include "game/dragons.h"

#include "framework/geometry.h"
#include "framework/random.h"
#include "framework/renderer.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "game/game.h"

#include <algorithm>

namespace
{

constexpr float kDragonRadius = 19;
constexpr float kGreenSpeed = 130;
constexpr float kBoneSpeed = 180;
constexpr float kBoneHomingRate = 70;
constexpr float kBlackSpeed = 130;
constexpr float kBlackHomingRate = 105;
constexpr float kFireballSpeed = 300;
constexpr float kVolleyInterval = 4;
// The two outer fireballs fly this many degrees to either side of the dragon's heading.
constexpr float kVolleySpread = 12;

} // namespace

cEnemyDragon::cEnemyDragon() : turnPositive(uint8_t(Rand() & 1))
{
    radius = kDragonRadius;
}

void cEnemyDragon::SetSprite(cSprite* sprite)
{
    this->sprite = sprite;
    sprite->rotation = float(Rand() % 360);
    // Roam adds its steps to this copy and shows them rounded. On Easy a green dragon covers 130 x
    // 0.5 = 65 px/s, about 0.33 px in a 5 ms frame, which would be lost if the rounded position
    // were advanced instead.
    exactPosition = sprite->position;
}

bool cEnemyDragon::RoamFrame(float speed, float homingRate, float dt)
{
    sRoamTurn turn;
    // Declared outside the branch because turn keeps a pointer to it until Roam has returned.
    // Without homing the target stays null and Roam wanders.
    sVector2 marker;
    if (homingRate > 0 && g_Game->IsPlayerDrawing())
    {
        marker = g_Game->GetPlayerPosition();
        turn = {&marker, homingRate};
    }
    return Roam(*sprite, exactPosition, turnPositive, speed, radius, turn, dt);
}

void cEnemyDragon::Update(bool frozen)
{
    if (frozen)
        return;
    RoamFrame(kGreenSpeed, 0, g_Timer->GetDelta());
}

void cEnemyBoneDragon::Update(bool frozen)
{
    if (frozen)
        return;
    RoamFrame(kBoneSpeed, kBoneHomingRate, g_Timer->GetDelta());
}

cEnemyBlackDragon::cEnemyBlackDragon() : fireballTexture(g_TextureManager->GetTexture("fireball.tga")) {}

bool cEnemyBlackDragon::HitsSegment(const sVector2& a, const sVector2& b)
{
    if (!IsHidden() && cEntity::HitsSegment(a, b))
        return true;
    for (sProjectileSlot& fireball : fireballs)
        if (fireball.active && ProjectileTouches(fireball.projectile, a, b))
        {
            // A touched fireball is spent, so it cannot hit again next frame; at most one ends per
            // call.
            fireball.active = 0;
            return true;
        }
    return false;
}

bool cEnemyBlackDragon::IsFinished()
{
    return IsHidden() && std::none_of(fireballs.begin(), fireballs.end(),
                                      [](const sProjectileSlot& fireball) { return fireball.active; });
}

void cEnemyBlackDragon::Update(bool frozen)
{
    const float dt = g_Timer->GetDelta();
    // Fireballs fly on while the dragon is frozen or gone.
    for (sProjectileSlot& fireball : fireballs)
        if (fireball.active)
            FlySlot(fireball, kFireballSpeed, dt);
    if (frozen || IsHidden())
        return;
    // A frame that ends in a bounce neither runs the fire timer nor fires.
    if (!RoamFrame(kBlackSpeed, kBlackHomingRate, dt))
        return;
    // The timer keeps falling while fireballs are in flight, so a volley held back by them goes
    // off in the first frame without a bounce after the last has ended.
    fireTimer -= dt;
    const bool inFlight = std::any_of(fireballs.begin(), fireballs.end(),
                                      [](const sProjectileSlot& fireball) { return fireball.active; });
    if (fireTimer < 0 && !inFlight)
        FireVolley();
}

// Three fireballs from the dragon's centre: straight ahead and a fan to either side. They keep
// heading 0, so they are drawn unturned.
void cEnemyBlackDragon::FireVolley()
{
    fireTimer = kVolleyInterval;
    g_SoundManager->PlaySound("dragon_fireball", false);
    const float heading = sprite->rotation;
    // With a heading of 90 the slots leave at 90, 78 and 102 degrees.
    const float headings[3] = {heading, heading - kVolleySpread, heading + kVolleySpread};
    for (size_t i = 0; i < fireballs.size(); ++i)
    {
        sProjectile& shot = fireballs[i].projectile;
        fireballs[i].active = 1;
        shot.position = sprite->position;
        const sVector2 along = HeadingDirection(headings[i]);
        if (i == 0)
            shot.direction = along;
        else
            NormalizeClamped(&shot.direction, along);
    }
}

void cEnemyBlackDragon::DrawExtras()
{
    for (const sProjectileSlot& fireball : fireballs)
        if (fireball.active)
            g_Game->DrawProjectile(fireball.projectile, fireballTexture);
    g_Renderer->DrawSprite(*sprite);
}
