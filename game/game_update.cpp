// One frame of the stage: the sparkles, popups and tutorial even behind a modal screen; then the
// timers and blinks, the explosions, the marker's death and respawn, the power-ups, the marker's move,
// the entities with their freezes, the hits on the marker, the clock and new power-ups. The order
// matters: later steps see what earlier ones did in the same frame, and several end the frame.
#include "game/game.h"

#include "framework/geometry.h"
#include "framework/music_player.h"
#include "framework/random.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "framework/timer.h"
#include "game/level_desc.h"
#include "game/levels.h"
#include "game/object_kind.h"
#include "game/profile_store.h"

#include <algorithm>

namespace
{

constexpr float kMarkerSpeed = 110;
constexpr float kFastMarkerSpeed = 180;
constexpr float kStartGlowEnd = 2.2f;
constexpr float kRespawnInvulnerability = 2;
constexpr float kCountdownFrom = 20;
constexpr float kCountdownBlinkTop = 0.5f;
// A running power-up warns once when it passes this many seconds left.
constexpr float kDissolveWarning = 3;
// Random points are drawn until one lies inside its polygon; a thin polygon in a large box could keep
// missing, so after this many misses the sparkle or the power-up waits for another frame or interval.
constexpr int kMaxPointDraws = 200;

// What the running power-ups do to this frame.
struct sFrameFlags
{
    bool freezeAll = false;
    bool freezeTowers = false;
    bool freezeMonsters = false;
    bool invulnerable = false;
};

// Steps a triangle wave between 0 and `top`, turning at either end; true when it turned at 0.
bool StepTriangle(float& value, uint8_t& rising, float step, float top)
{
    value += rising ? step : -step;
    if (value < 0)
    {
        value = 0;
        rising = 1;
        return true;
    }
    if (value > top)
    {
        value = top;
        rising = 0;
    }
    return false;
}

// rand() mod span; a box that is less than a pixel across has only its first row or column.
int RandomBelow(int span)
{
    return span > 0 ? Rand() % span : 0;
}

// A random point of the box (y drawn first) that lies inside the polygon; false when none was found
// within the allowed draws.
bool RandomPointInside(const sVector2* polygon, uint32_t count, float left, float top, int width, int height,
                       sVector2* point)
{
    for (int draw = 0; draw < kMaxPointDraws; ++draw)
    {
        const float y = top + float(RandomBelow(height));
        const float x = left + float(RandomBelow(width));
        if (PointInPolygon({x, y}, polygon, count))
        {
            *point = {x, y};
            return true;
        }
    }
    return false;
}

bool IsMonster(int32_t kind)
{
    return kind == eObjectKind_GreenDragon || kind == eObjectKind_Trooper || kind == eObjectKind_BoneDragon ||
           kind == eObjectKind_BlackDragon || kind == eObjectKind_Boss;
}

// Dragons, towers and the boss hit the marker's line; troopers walk the wall and hit the marker itself.
bool HitsLine(int32_t kind)
{
    return kind == eObjectKind_GreenDragon || kind == eObjectKind_Tower || kind == eObjectKind_BoneDragon ||
           kind == eObjectKind_BlackDragon || kind == eObjectKind_Boss;
}

void UpdateSparkles(cGame& game, float dt)
{
    if (!game.capturedPolygon.count)
        return;
    game.sparkleTime -= dt;
    const sVector2 low = game.captureMin, high = game.captureMax;
    uint32_t counted = 0;
    for (uint32_t i = 0; i < kSparkleCount; ++i)
    {
        cSprite& sparkle = *game.sparkles[i];
        if (!sparkle.IsPlaying())
        {
            if (game.sparkleTime < 0 || i >= game.activeSparkles)
                continue;
            sVector2 point;
            if (!RandomPointInside(game.capturedPolygon.points, game.capturedPolygon.count, low.x, low.y,
                                   int(high.x - low.x), int(high.y - low.y), &point))
                continue;
            sparkle.position = point;
            sparkle.framesPerSecond = 20 + float(Rand() % 200) / 10;
            sparkle.Play(false);
        }
        sparkle.Animate(dt);
        ++counted;
    }
    if (!counted)
    {
        game.capturedPolygon.Clear();
        game.activeSparkles = 0;
    }
}

void UpdateExplosions(cGame& game, float dt)
{
    auto& explosions = game.explosions;
    for (size_t i = 0; i < explosions.size(); ++i)
    {
        explosions[i]->Animate(dt);
        if (explosions[i]->IsPlaying())
            continue;
        // The last one takes the freed place and is next animated in the following frame.
        std::swap(explosions[i], explosions.back());
        explosions.pop_back();
        if (game.levelNumber == kTutorialLevel && game.scriptPage == 21)
            game.SetTutorialStep(22);
    }
}

// The death explosion has played out: the marker comes back where its line started, a life poorer,
// and cannot be hit for a while.
void Respawn(cGame& game)
{
    cPlayer& player = *game.player;
    const sVector2 start = player.GetLinePoints()[0];
    player.SetPosition(start);
    player.CancelLine();
    player.lives -= 1;
    game.diedThisStage = 1;
    if (player.lives == 0)
        game.LoseStage(eGameScreen_NoLives);
    game.invulnerableTime = kRespawnInvulnerability;
}

sFrameFlags UpdatePowerUps(cGame& game, float dt)
{
    sFrameFlags flags;
    auto& powerUps = game.powerUps;
    for (size_t k = 0; k < powerUps.size();)
    {
        sPowerUp& record = powerUps[k];
        const float before = record.timeLeft;
        record.timeLeft -= dt;
        // The tutorial's token waits for its lesson.
        if (game.levelNumber == kTutorialLevel && record.kind == ePowerUpKind_Token)
            record.timeLeft += dt;
        if (record.timeLeft <= 0)
        {
            // The last record moves into the freed place and is handled next.
            if (k + 1 < powerUps.size())
                record = std::move(powerUps.back());
            powerUps.pop_back();
            continue;
        }
        if (before > kDissolveWarning && record.timeLeft <= kDissolveWarning && IsTimedPowerUp(record.kind))
            g_SoundManager->PlaySound("powerup_dissolve", false);
        record.sprite->Animate(dt);
        switch (record.kind)
        {
        case ePowerUpKind_Speed: game.player->SetSpeed(kFastMarkerSpeed); break;
        case ePowerUpKind_FreezeAll: flags.freezeAll = true; break;
        case ePowerUpKind_FreezeTowers: flags.freezeTowers = true; break;
        case ePowerUpKind_FreezeMonsters: flags.freezeMonsters = true; break;
        case ePowerUpKind_Shield: flags.invulnerable = true; break;
        default: break;
        }
        ++k;
    }
    // Under freeze everything the tokens on the field do not age either.
    if (flags.freezeAll)
        for (sPowerUp& record : powerUps)
            if (record.kind == ePowerUpKind_Token)
                record.timeLeft += dt;
    return flags;
}

void UpdateEntities(cGame& game, float dt, const sFrameFlags& flags)
{
    for (auto& object : game.levelDesc->objects)
        object->Animate(dt);
    auto& entities = game.entities;
    for (size_t i = 0; i < entities.size();)
    {
        cEntity* entity = entities[i].get();
        const int32_t kind = entity->sprite->kind;
        // Catapults are never frozen.
        const bool frozen =
            (flags.freezeTowers && kind == eObjectKind_Tower) || (flags.freezeMonsters && IsMonster(kind));
        entity->Update(frozen);
        // A removed entity's place is taken by the last one, which is visited next; one only hidden
        // stays and leaves on a later visit.
        if (!entity->IsFinished() || !game.RemoveEntity(entity, true))
            ++i;
    }
}

// True when something hit the marker: its death begins.
bool TestHits(cGame& game)
{
    const cPlayer& player = *game.player;
    const uint32_t n = player.GetLinePointCount();
    const sVector2* line = player.GetLinePoints();
    const sVector2 marker = game.markerSprite->position;
    for (auto& entity : game.entities)
    {
        const int32_t kind = entity->sprite->kind;
        bool hit = false;
        if (kind == eObjectKind_Trooper)
            hit = entity->HitsPoint(marker);
        else if (HitsLine(kind))
            for (uint32_t j = 1; j < n && !hit; ++j)
                hit = entity->HitsSegment(line[j - 1], line[j]);
        if (!hit)
            continue;
        g_SoundManager->PlaySound("player_die", false);
        game.deathExplosion->position = marker;
        game.deathExplosion->Play(false);
        return true;
    }
    return false;
}

void UpdateCountdown(cGame& game, float dt)
{
    if (game.timeLeft >= kCountdownFrom)
    {
        game.countdownBlink = 0;
        game.countdownBlinkRising = 0;
        return;
    }
    // The wave's foot: once on the first frame under 20 s, then once a second.
    if (StepTriangle(game.countdownBlink, game.countdownBlinkRising, dt, kCountdownBlinkTop))
        g_SoundManager->PlaySound("countdown", false);
    const float volume = g_MusicPlayer->GetVolume();
    if (volume > 0)
    {
        const float fadePerSecond = float(g_ProfileStore.musicVolume) / 100 / 4;
        g_MusicPlayer->SetVolume(std::max(volume - fadePerSecond * dt, 0.0f));
    }
}

void PlaceNextPowerUp(cGame& game, float dt)
{
    game.powerUpSpawnTime -= dt;
    if (game.powerUpSpawnTime >= 0)
        return;
    // Up to 10 s longer as the field is captured; a picture without free pixels adds nothing.
    const float captured =
        game.freePixels ? 10 * float(game.capturedFreePixels) / float(game.freePixels) : 0.0f;
    game.powerUpSpawnTime = float(Rand() % 150) / 10 + 10 + captured;
    sVector2 point;
    if (RandomPointInside(game.fieldPoints.data(), uint32_t(game.fieldPoints.size()), 47, 41, 928, 578, &point))
        game.SpawnPowerUp(point);
}

} // namespace

void cGame::Update()
{
    if (!levelDesc)
        return;
    const float dt = g_Timer->GetDelta();
    if (scoreFlashTime > 0)
        scoreFlashTime = std::max(scoreFlashTime - dt, 0.0f);
    UpdateSparkles(*this, dt);
    UpdatePopups();
    if (levelNumber == kTutorialLevel)
        UpdateTutorial();
    // A modal screen stops the clock, the enemies and the marker.
    if (modal)
        return;

    stageStartGlow = std::min(stageStartGlow + dt, kStartGlowEnd);
    StepTriangle(lineBlink, lineBlinkRising, dt, 1);
    UpdateExplosions(*this, dt);
    if (deathExplosion->IsPlaying())
    {
        // Nothing else moves while the marker's death plays.
        deathExplosion->Animate(dt);
        if (!deathExplosion->IsPlaying())
            Respawn(*this);
        return;
    }

    player->SetSpeed(kMarkerSpeed);
    sFrameFlags flags = UpdatePowerUps(*this, dt);
    // Not held at 0: it only has to fall below it.
    invulnerableTime -= dt;
    if (invulnerableTime > 0)
        flags.invulnerable = true;

    player->Update();
    // Next frame's input and move see this frame's key, or none when it changed.
    heldDirectionKey = heldDirectionKey && heldDirectionKey != directionKey ? 0 : directionKey;
    // A capture that won the stage (or opened a screen) ends the play of this frame: the clock must
    // not lose a stage already won, nor a hit start a death under the result screen.
    if (modal)
        return;

    if (!flags.freezeAll)
        UpdateEntities(*this, dt, flags);
    if (!flags.invulnerable)
    {
        if (TestHits(*this))
            return;
        invulnerabilityBlink = 0;
    }
    else
        StepTriangle(invulnerabilityBlink, invulnerabilityBlinkRising, 3 * dt, 1);

    // Freeze everything stops the clock and the power-up timer too.
    if (flags.freezeAll)
        return;
    timeLeft -= dt;
    if (timeLeft < 0)
    {
        timeLeft = 0;
        LoseStage(eGameScreen_TimeUp);
        return;
    }
    UpdateCountdown(*this, dt);
    PlaceNextPowerUp(*this, dt);
}
