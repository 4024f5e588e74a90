#include "game/tower.h"

#include "framework/geometry.h"
#include "framework/random.h"
#include "framework/renderer.h"
#include "framework/rounding.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/timer.h"
#include "game/difficulty.h"
#include "game/game.h"

const float g_TowerFireBase[4] = {0.8f, 0.4f, 0.2f, 0.0f};

namespace
{

constexpr float kBulletSpeed = 200;
constexpr float kBulletRadius = 4;

float FireBase()
{
    return g_TowerFireBase[CurrentDifficulty()];
}

} // namespace

float RandomTowerDelay()
{
    const float base = FireBase();
    const int tenths = RoundHalfAway(base * 10);
    return float(Rand() % (60 - tenths)) / 10 + base;
}

cEnemyTower::cEnemyTower() : fireDelay(RandomTowerDelay()) {}

void cEnemyTower::SetSprite(cSprite* sprite)
{
    this->sprite = sprite;
    // A frame width of 0 means the texture's width until the device objects are made; a radius
    // taken from the 0 would let lines pass through the tower.
    int32_t width = sprite->frameWidth;
    if (width == 0 && sprite->texture)
        width = int32_t(sprite->texture->GetWidth());
    radius = float(width) / 2 - 1;
}

bool cEnemyTower::HitsSegment(const sVector2& a, const sVector2& b)
{
    if (!IsHidden() && cEntity::HitsSegment(a, b))
        return true;
    if (bulletCount > 0 && ProjectileTouches(bullet, a, b))
    {
        --bulletCount;
        return true;
    }
    return false;
}

bool cEnemyTower::HitsPolyline(const sVector2* points, uint32_t count)
{
    return !IsHidden() && PointInPolygon(sprite->position, points, count);
}

bool cEnemyTower::IsFinished()
{
    return IsHidden() && bulletCount == 0;
}

// Unlike the dragons' fireballs, the bullet moves first and is tested where it arrives.
void cEnemyTower::FlyBullet(float dt)
{
    if (bulletCount == 0)
        return;
    bullet.position += bullet.direction * (SpeedFactor() * kBulletSpeed * dt);
    if (TouchesFieldEdge(bullet.position, kBulletRadius) || OutsideScreen(bullet.position))
        --bulletCount;
}

// One bullet at the marker where it stands now; it keeps heading 0 and is drawn unturned.
void cEnemyTower::Fire()
{
    bulletCount = 1;
    bullet.position = sprite->position;
    NormalizeClamped(&bullet.direction, g_Game->GetPlayerPosition() - sprite->position);
    g_SoundManager->PlaySound("tower_shoot", false);
    fireDelay = RandomTowerDelay();
}

void cEnemyTower::Update(bool frozen)
{
    if (frozen)
        return;
    const float dt = g_Timer->GetDelta();
    FlyBullet(dt);
    if (IsHidden())
        return;
    if (!g_Game->IsPlayerDrawing())
    {
        // A countdown cut short by the end of a line keeps its rest only while that is the
        // shortest delay or more.
        if (fireDelay < FireBase())
            fireDelay = RandomTowerDelay();
        return;
    }
    fireDelay -= dt;
    if (fireDelay >= 0 || bulletCount > 0)
        return;
    Fire();
}

void cEnemyTower::DrawExtras()
{
    if (bulletCount > 0)
        g_Game->DrawProjectile(bullet, nullptr);
}
