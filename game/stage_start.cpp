/*
 * Builds a stage from its level file and puts the game into its starting state. StartLevel drives
 * the rest in a fixed order: it empties the old stage's lists, unloads the old level, loads the
 * new one, turns its object sprites into entities and then sorts the picture's pixels into target
 * and free ones. The level owns the object sprites while the entities only point at them, so the
 * two are torn down and built up in opposite orders. The pixel counts and the target mask come
 * from one pass over the picture, so they agree with each other.
 */
#include "game/game.h"

#include "framework/music_player.h"
#include "framework/random.h"
#include "framework/renderer.h"
#include "framework/sprite.h"
#include "framework/texture_manager.h"
#include "framework/timer.h"
#include "framework/window_container.h"
#include "game/catapult.h"
#include "game/difficulty.h"
#include "game/dragons.h"
#include "game/kevrod.h"
#include "game/level_desc.h"
#include "game/level_loader.h"
#include "game/levels.h"
#include "game/object_kind.h"
#include "game/tower.h"
#include "game/trooper.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <vector>

namespace
{

constexpr sVector2 kMarkerStart = {512, 624}; // the middle of the field's bottom edge
// The field rectangle's pixels; right and bottom excluded.
constexpr sRect kFieldPixels = {41, 35, 980, 624};
// Must exceed the field's right and bottom, 980 and 624 here, or the row copy in PrepareTargetMask
// would run past a mask row.
constexpr uint32_t kMaskSize = 1024;
// Tracks are numbered from 1. With a single track PlayNewGameTrack would loop for ever once that
// track had been played.
constexpr int kGameTracks = 3;
constexpr int kMusicSwitchAtOnce = 2;

// The entity for an object sprite, or null for the kinds that make none (decorations, triggers).
std::unique_ptr<cEntity> MakeEntity(int32_t kind)
{
    switch (kind)
    {
    case eObjectKind_GreenDragon:
        return std::make_unique<cEnemyDragon>();
    case eObjectKind_Tower:
        return std::make_unique<cEnemyTower>();
    case eObjectKind_Trooper:
        return std::make_unique<cEnemyTrooper>();
    case eObjectKind_Catapult:
        return std::make_unique<cCatapult>();
    case eObjectKind_BoneDragon:
        return std::make_unique<cEnemyBoneDragon>();
    case eObjectKind_BlackDragon:
        return std::make_unique<cEnemyBlackDragon>();
    case eObjectKind_Boss:
        return std::make_unique<cEnemyKevrod>();
    default:
        return nullptr;
    }
}

// Towers and catapults stand still; decorations are never animated.
bool IsAnimatedKind(int32_t kind)
{
    return kind == eObjectKind_GreenDragon || kind == eObjectKind_Trooper || kind == eObjectKind_BoneDragon ||
           kind == eObjectKind_BlackDragon || kind == eObjectKind_Boss;
}

} // namespace

// Returns false when the file does not load. By then the old stage is gone and levelDesc is empty,
// while levelNumber and stageNumber still name the old stage.
bool cGame::StartLevel(uint8_t level, uint8_t stage)
{
    // A replay is resolved to real numbers first, because the score rules and the file name below
    // depend on them.
    if (level == kSameLevel && stage == kSameLevel)
    {
        level = levelNumber;
        stage = stageNumber;
    }

    // Set before the objects are made: a trooper is placed on the first of these points.
    fieldPoints.assign(std::begin(kFieldCorners), std::end(kFieldCorners));
    ResetParticles();
    capturedPolygon.Clear();
    tutorialHintPath.Clear();
    scoreFlashTime = 0;
    extraLifeTime = 0;
    popupCount = 0;
    achievementTracker->ResetStageCounters();
    std::fill(std::begin(resultCounts), std::end(resultCounts), 0);
    std::fill(std::begin(resultPoints), std::end(resultPoints), 0);
    powerUps.clear();
    explosions.clear();
    for (auto& screen : screens)
        if (screen)
            screen->flags |= kWindowHidden;
    player->SetPosition(kMarkerStart);
    player->CancelLine();
    deathExplosion->Stop();
    invulnerableTime = 0;
    capturedFreePixels = 0;
    capturedTargetPixels = 0;
    // The entities go before the level, whose sprites they point at.
    entities.clear();
    UnloadLevel();

    if (stage == 1)
        player->score = 0;
    // Level 3, stage 2 reads data/level03_2.lvl; bonus stage 2 reads data/bonus2.lvl.
    char path[64];
    if (level == kBonusLevel)
    {
        player->score = 0;
        player->baseScore = 0;
        player->lives = 3;
        std::snprintf(path, sizeof path, "data/bonus%d.lvl", stage);
    }
    else
        std::snprintf(path, sizeof path, "data/level%.2d_%d.lvl", level, stage);
    levelDesc = levelLoader->Load(path);
    if (!levelDesc)
        return false;

    levelDesc->image->CreateDeviceObjects();
    levelDesc->imageB->CreateDeviceObjects();
    towerCount = 0;
    CreateObjectEntities();

    // Each difficulty has its own column of the pictures, 512 pixels apart: difficulty 2 starts at
    // 1024.
    const float pictureColumn = float(CurrentDifficulty() * 512);
    for (auto& picture : popupPictures)
        picture->SetSourceOffset(pictureColumn, FLT_MAX);
    timeLeft = levelDesc->timeLimit;
    PrepareTargetMask();
    levelNumber = level;
    stageNumber = stage;
    PlayNewGameTrack();

    stageStartGlow = 0;
    // CompleteStage pays the perfect bonus only while this is still 0.
    diedThisStage = 0;
    g_Timer->Reset();
    g_CurrentApp = this;
    modal = 0;
    mouseReleaseLatch = 1;
    return true;
}

void cGame::UnloadLevel()
{
    if (!levelDesc)
        return;
    // The next load of the picture then reads the file again, with its alpha untouched by captures.
    g_TextureManager->Unload(levelDesc->imageName.c_str());
    g_TextureManager->Unload(LevelCompanionName(levelDesc->imageName).c_str());
    // Last, because both texture names are read from the description.
    levelDesc.reset();
}

void cGame::CreateObjectEntities()
{
    auto& objects = levelDesc->objects;
    // By index: the boss's egg is inserted into the list while it is walked.
    for (size_t i = 0; i < objects.size(); ++i)
    {
        cSprite* sprite = objects[i].get();
        sprite->CreateDeviceObjects();
        const int32_t kind = sprite->kind;
        if (kind == eObjectKind_CatapultTrigger)
        {
            // Triggers make no entity, and a catapult listed after its trigger is not found.
            PairTriggerWithCatapult(sprite);
            continue;
        }
        std::unique_ptr<cEntity> entity = MakeEntity(kind);
        if (!entity)
            continue;
        if (IsAnimatedKind(kind))
            sprite->Play(true);
        entity->SetSprite(sprite);
        if (kind == eObjectKind_Tower)
            ++towerCount;
        // The level file's position is overridden: field point 0 is where wall segment 0, the
        // trooper's initial one, begins.
        if (kind == eObjectKind_Trooper)
            sprite->position = fieldPoints[0];
        // Fetched while the entity is still held here; the release below empties the pointer.
        cSprite* egg =
            kind == eObjectKind_Boss ? static_cast<cEnemyKevrod&>(*entity).GetEggSprite() : nullptr;
        AddEntity(entity.release(), false);
        if (egg)
        {
            // From here on the level owns the egg and deletes it with its other objects.
            objects.emplace(objects.begin() + std::ptrdiff_t(i), egg);
            // The egg took the boss's index and pushed the boss up by one. With the boss at 4, the
            // egg is now 4 and the boss 5, so the loop goes on at 6; without this step the boss
            // would get a second entity.
            ++i;
        }
    }
}

void cGame::PairTriggerWithCatapult(cSprite* trigger)
{
    // The first catapult still without a trigger, among those listed before it.
    for (auto& entity : entities)
        if (auto* catapult = dynamic_cast<cCatapult*>(entity.get());
            catapult && entity->sprite->kind == eObjectKind_Catapult && !catapult->GetTrigger())
        {
            catapult->SetTrigger(trigger);
            return;
        }
}

void cGame::PlayNewGameTrack()
{
    int track;
    // Draws again until the track differs from the last: after track 2 only 1 or 3 can end the
    // loop.
    do
        track = Rand() % kGameTracks + 1;
    while (track == lastMusicTrack);
    lastMusicTrack = uint8_t(track);
    char path[32];
    std::snprintf(path, sizeof path, "sound/music/game%d.ogg", track);
    g_MusicPlayer->Play(path, kMusicSwitchAtOnce);
}

// Counts the field's 939 by 589 pixels and builds the mask of the targets. If the picture is
// absent or does not lock, both counts stay 0 and the mask is clear.
void cGame::PrepareTargetMask()
{
    freePixels = 0;
    targetPixels = 0;
    const sRect field = kFieldPixels;
    const uint32_t width = uint32_t(field.right - field.left), height = uint32_t(field.bottom - field.top);
    std::vector<uint32_t> mask(size_t(width) * height, 0);

    cGpuTexture* picture = levelDesc ? levelDesc->image->texture : nullptr;
    sLockedRect locked;
    // Only read: nothing goes back to the GPU.
    if (picture && picture->Lock(&field, &locked, eTextureLock::ReadOnly) == eGpuResult::Ok)
    {
        for (uint32_t y = 0; y < height; ++y)
        {
            // The pitch is in bytes and may exceed the row's width, so it is divided by 4 to step
            // in 32-bit pixels.
            const uint32_t* row = locked.bits + size_t(y) * (locked.pitch / 4);
            // The top byte is alpha. Only a fully opaque pixel is a target; an alpha of 254
            // already counts as free.
            for (uint32_t x = 0; x < width; ++x)
                if ((row[x] >> 24) == 0xFF)
                {
                    ++targetPixels;
                    mask[size_t(y) * width + x] = 0xFF000000;
                }
                else
                    ++freePixels;
        }
        picture->Unlock();
    }

    targetMaskTexture.reset();
    targetMaskTexture = g_Renderer->GetDevice()->CreateTexture(kMaskSize, kMaskSize, ePool::Managed);
    if (!targetMaskTexture)
        return;
    // The whole mask is written: the glow draws the picture's whole quad through it, so everything
    // outside the field must be clear, not whatever the texture held.
    if (targetMaskTexture->Lock(nullptr, &locked) != eGpuResult::Ok)
        return;
    for (uint32_t y = 0; y < kMaskSize; ++y)
    {
        uint32_t* row = locked.bits + size_t(y) * (locked.pitch / 4);
        std::fill(row, row + kMaskSize, 0u);
        // The buffer holds the field alone, so it is shifted back into place: buffer row 0 goes to
        // mask row 35, columns 41 to 979.
        if (int32_t(y) >= field.top && int32_t(y) < field.bottom)
            std::copy_n(mask.data() + size_t(y - uint32_t(field.top)) * width, width, row + field.left);
    }
    targetMaskTexture->Unlock();
}
