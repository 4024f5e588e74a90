#include "game/kevrod.h"

#include "framework/geometry.h"
#include "framework/random.h"
#include "framework/renderer.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "game/dragons.h"
#include "game/game.h"
#include "game/object_kind.h"

namespace
{

constexpr float kBossRadius = 40;
constexpr float kBossSpeed = 80;
constexpr float kLightningSpeed = 330;
constexpr float kLightningHomingRate = 150;
constexpr float kLightningCooldown = 4;
constexpr float kEggInterval = 22;
constexpr float kHatchTime = 8;
constexpr float kEggRadius = 12;

struct sBossSound
{
    const char* name;
    const char* file;
};
constexpr sBossSound kBossSounds[] = {
    {"kevrod_fire", "sound/kevrod_fire.wav"},
    {"kevrod_egg", "sound/kevrod_egg.wav"},
    {"kevrod_layegg", "sound/kevrod_layegg.wav"},
};

// The boss's sounds belong to every boss alive at once: the first one registers them and the last
// one unloads them, so a second boss, or a new one made before the old one goes, keeps its sounds.
int g_BossesAlive = 0;

void RegisterBossSounds()
{
    if (g_BossesAlive++ > 0)
        return;
    for (const sBossSound& sound : kBossSounds)
        g_SoundManager->LoadSound(sound.name, sound.file, 1.0f);
}

void UnloadBossSounds()
{
    if (--g_BossesAlive > 0)
        return;
    for (const sBossSound& sound : kBossSounds)
        g_SoundManager->UnloadSound(sound.name);
}

// The egg and the hatchling are strips of ten square frames played at 10 per second.
cSprite* NewStrip(cGpuTexture* texture, int32_t frameSize)
{
    cSprite* sprite = new cSprite();
    sprite->frameWidth = frameSize;
    sprite->frameHeight = frameSize;
    sprite->columns = 10;
    sprite->rows = 1;
    sprite->framesPerSecond = 10;
    sprite->texture = texture;
    sprite->CreateDeviceObjects();
    return sprite;
}

} // namespace

cEnemyKevrod::cEnemyKevrod()
    : lightningCooldown(kLightningCooldown), eggTimer(kEggInterval), turnPositive(uint8_t(Rand() & 1))
{
    radius = kBossRadius;
    RegisterBossSounds();
    fireSound = g_SoundManager->CreateInstance("kevrod_fire");
    if (fireSound != -1)
        g_SoundManager->HoldInstance(fireSound);
    lightningTexture = g_TextureManager->GetTexture("kevrod_lighting.tga");
    eggTexture = g_TextureManager->GetTexture("kevrod_egg.tga");
    hatchTexture = g_TextureManager->GetTexture("kevrod_egg2.tga");

    egg = NewStrip(eggTexture, 32);
    egg->flags |= SPRITE_HIDDEN;
}

cEnemyKevrod::~cEnemyKevrod()
{
    if (fireSound != -1)
        g_SoundManager->ReleaseInstance(fireSound);
    UnloadBossSounds();
}

void cEnemyKevrod::SetSprite(cSprite* sprite)
{
    this->sprite = sprite;
    exactPosition = sprite->position;
}

void cEnemyKevrod::DestroyEgg()
{
    eggPresent = 0;
    egg->flags |= SPRITE_HIDDEN;
}

// Stopping slot -1 would stop every sound playing, so a boss without its instance stops nothing.
void cEnemyKevrod::EndLightning()
{
    if (fireSound != -1)
        g_SoundManager->StopInstance(fireSound);
    lightning.active = 0;
}

bool cEnemyKevrod::HitsSegment(const sVector2& a, const sVector2& b)
{
    if (!IsHidden() && cEntity::HitsSegment(a, b))
        return true;
    if (eggPresent && SegmentHitsCircle(a, b, egg->position, kEggRadius))
    {
        DestroyEgg();
        return true;
    }
    if (lightning.active && ProjectileTouches(lightning.projectile, a, b))
    {
        EndLightning();
        return true;
    }
    return false;
}

bool cEnemyKevrod::HitsPolyline(const sVector2* points, uint32_t count)
{
    if (eggPresent && PointInPolygon(egg->position, points, count))
        DestroyEgg();
    if (lightning.active && PointInPolygon(lightning.projectile.position, points, count))
        EndLightning();
    return cEntity::HitsPolyline(points, count);
}

// A lying egg hatches 8 s after it was laid; the hatching picture plays once and then the egg
// sprite goes. Eggs age while the boss is frozen.
void cEnemyKevrod::UpdateEgg(float dt)
{
    if (eggPresent)
    {
        hatchTimer += dt;
        if (hatchTimer > kHatchTime)
        {
            eggPresent = 0;
            egg->texture = hatchTexture;
            egg->Play(false);
            g_SoundManager->PlaySound("kevrod_egg", false);
            HatchEgg(egg->position);
        }
    }
    else if (!(egg->flags & SPRITE_HIDDEN) && !egg->IsPlaying())
        egg->flags |= SPRITE_HIDDEN;
}

// The bolt homes on the marker over the whole frame, frozen boss or not.
void cEnemyKevrod::UpdateLightning(float dt)
{
    if (!lightning.active)
        return;
    sProjectile& bolt = lightning.projectile;
    bolt.heading =
        SteerHeading(bolt.heading, g_Game->GetPlayerPosition(), bolt.position, kLightningHomingRate, dt);
    NormalizeClamped(&bolt.direction, HeadingDirection(bolt.heading));
    if (!FlySlot(lightning, kLightningSpeed, dt))
        EndLightning();
}

void cEnemyKevrod::LayEgg()
{
    eggTimer = kEggInterval;
    hatchTimer = 0;
    g_SoundManager->PlaySound("kevrod_layegg", false);
    eggPresent = 1;
    egg->texture = eggTexture;
    egg->Play(true);
    egg->flags &= ~SPRITE_HIDDEN;
    egg->position = sprite->position;
    g_Game->CountBossEgg();
}

// The bolt leaves just ahead of the boss, along its heading.
void cEnemyKevrod::ThrowLightning()
{
    lightningCooldown = kLightningCooldown;
    g_SoundManager->PlayInstance(fireSound, false);
    sProjectile& bolt = lightning.projectile;
    lightning.active = 1;
    bolt.heading = sprite->rotation;
    bolt.direction = HeadingDirection(bolt.heading);
    bolt.position = sprite->position + bolt.direction * 2;
}

void cEnemyKevrod::Update(bool frozen)
{
    const float dt = g_Timer->GetDelta();
    UpdateEgg(dt);
    UpdateLightning(dt);
    if (frozen)
        return;
    // The boss never homes; a bounce ends its frame before the egg and bolt timers run.
    if (!Roam(*sprite, exactPosition, turnPositive, kBossSpeed, radius, sRoamTurn{}, dt))
        return;
    eggTimer -= dt;
    if (eggTimer < 0)
        LayEgg();
    lightningCooldown -= dt;
    if (lightningCooldown < 0 && !lightning.active)
        ThrowLightning();
}

void cEnemyKevrod::DrawExtras()
{
    if (lightning.active)
        g_Game->DrawProjectile(lightning.projectile, lightningTexture);
    g_Renderer->DrawSprite(*sprite);
}

void cEnemyKevrod::HatchEgg(const sVector2& position)
{
    cSprite* hatchling = NewStrip(g_TextureManager->GetTexture("dragon_green.tga"), 64);
    hatchling->kind = eObjectKind_GreenDragon;
    hatchling->position = position;
    hatchling->Play(true);
    cEnemyDragon* dragon = new cEnemyDragon();
    dragon->SetSprite(hatchling);
    g_Game->AddEntity(dragon, true);
}
