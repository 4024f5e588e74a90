/*
 * Turns a finished cut across the field into its consequences: score, caught objects, aimed
 * catapults, awards, a flash and perhaps a won stage. CaptureArea drives the sequence, splitting
 * the outline in two and passing one sCaptureSummary through the catching steps, which fill it in
 * for the achievement checks. The steps share fieldPoints, the entity list and the pixel counts,
 * so their order matters: the outline is replaced before troopers are tested against it, and
 * pixels are tallied before the win test reads them. NearestBorderHit stands apart and only
 * queries the outline.
 */
#include "game/game.h"

#include "framework/renderer.h"
#include "framework/sound_manager.h"
#include "framework/sprite.h"
#include "game/capture_summary.h"
#include "game/catapult.h"
#include "game/field_split.h"
#include "game/level_desc.h"
#include "game/levels.h"
#include "game/object_kind.h"
#include "game/polygon_pixels.h"
#include "game/tower.h"
#include "game/trooper.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

using tPolygon = std::vector<sVector2>;

// The game's single-precision share of the field beyond which a stage is won.
constexpr float kWinShare = 0.97f;
constexpr float kSparkleArea = 1500; // captured pixels per sparkle
constexpr uint32_t kFewestSparkles = 4;
constexpr uint32_t kMostSparkles = 99;
constexpr float kSparkleSeconds = 1.2f;

constexpr uint32_t kDragonPoints = 2000;
constexpr uint32_t kTowerPoints = 3000;
constexpr uint32_t kBossPoints = 4000;
constexpr uint32_t kTriggerPoints = 500;

// Tutorial steps a capture moves on.
constexpr uint8_t kTutorialPowerUpStep = 23;
constexpr uint8_t kTutorialDragonStep = 18;
constexpr uint8_t kTutorialTargetStep = 15;
// Compared with the running total of captured target pixels, so several smaller captures can reach
// it together.
constexpr uint32_t kTutorialTargetPixels = 3780;
constexpr uint8_t kTutorialLastStep = 26;

bool IsVisible(const cSprite& sprite)
{
    return !(sprite.flags & SPRITE_HIDDEN);
}

bool Inside(const sVector2& point, const tPolygon& polygon)
{
    return PointInPolygon(point, polygon.data(), uint32_t(polygon.size()));
}

// Leaves out the square root: the callers only compare distances, and the squares keep the same
// order.
float SquaredDistance(const sVector2& a, const sVector2& b)
{
    const sVector2 d = a - b;
    return Vec2Dot(d, d);
}

} // namespace

// If the split fails, the function returns before anything is touched: no score, no sound, and the
// outline stays as it was.
void cGame::CaptureArea(uint32_t startEdge, uint32_t endEdge)
{
    sFieldSplit split;
    if (!SplitField(fieldPoints, player->GetLinePoints(), player->GetLinePointCount(), startEdge, endEdge,
                    split))
        return;
    const tPolygon captured = std::move(split.captured);
    const float area = split.capturedArea;

    // Starts at zero for each capture and is complete only after CatchCutOffTroopers, which adds
    // the troopers to the kinds. That is why the achievement tracker runs after it.
    sCaptureSummary summary;
    ScoreCapturedArea(area, summary);
    // From here on fieldPoints is the smaller field. The steps that need the part cut off get the
    // captured polygon instead.
    fieldPoints = std::move(split.kept);
    CollectCapturedPowerUps(captured, summary);
    CatchCapturedEntities(captured, summary);
    // Comes after the entities are caught, so towers taken by this same capture have been dealt
    // with before a catapult looks for a target.
    ArmCapturedTriggers(captured, summary);
    CatchCutOffTroopers(summary);
    achievementTracker->OnCapture(summary);
    // Must come before EndCapture, whose win test and tutorial test read the totals raised here.
    MarkCapturedPixels(captured.data(), uint32_t(captured.size()));
    FlashCapturedArea(captured);
    sparkleTime = kSparkleSeconds;
    g_SoundManager->PlaySound("player_capture", false);
    EndCapture();
}

// Points are the captured area in ten-thousandths of the free pixels, while the summary's fraction
// divides by free and target pixels together. With 75000 free and 25000 target pixels, an area of
// 50000 gives 6666 points and a fraction of 0.5. Nothing here lowers freePixels, so a later
// capture is measured against the same total.
void cGame::ScoreCapturedArea(float area, sCaptureSummary& summary)
{
    // The captured part is at most half the field, so even over a single free pixel the share is
    // below 2^32 (some 2.77e9); AddScore holds what it adds to a signed count.
    const uint32_t points = freePixels ? uint32_t(area / float(freePixels) * 10000.0f) : 0;
    const uint32_t fieldPixels = freePixels + targetPixels;
    // A level whose picture could not be read has no pixels at all; its captures are no share of it.
    summary.fraction = fieldPixels ? area / float(fieldPixels) : 0.0f;
    // Set before the early return, so a capture too small to score still sparkles. An area of
    // 30000 gives 20 sparkles, 3000 would give 2 and is raised to 4, and anything from 148500 up
    // stays at 99.
    activeSparkles = uint32_t(Clamp(area / kSparkleArea, float(kFewestSparkles), float(kMostSparkles)));
    if (points == 0)
        return;
    // The popup and the result rows use what AddScore returns rather than the points passed in, so
    // they agree with the score.
    const uint32_t added = uint32_t(AddScore(points));
    char text[32];
    std::snprintf(text, sizeof text, "+%u", added);
    AddPopup(ePopupKind_Text, markerSprite->position.x, markerSprite->position.y, text);
    ++resultCounts[eResultRow_LevelScore];
    resultPoints[eResultRow_LevelScore] += added;
    // The count and points of this row describe one and the same capture. On a tie the earlier
    // capture stays.
    if (added > resultPoints[eResultRow_LargestCapture])
    {
        // The capture's share of the whole field, per mille.
        resultCounts[eResultRow_LargestCapture] = uint32_t(area / float(kFieldPixelCount) * 1000.0f);
        resultPoints[eResultRow_LargestCapture] = added;
    }
}

void cGame::CollectCapturedPowerUps(const std::vector<sVector2>& captured, sCaptureSummary& summary)
{
    // Only tokens lying on the field: a collected power-up's icon stays where the token was, and a
    // later capture there must not collect it once more.
    for (size_t i = 0; i < powerUps.size(); ++i)
    {
        sPowerUp& record = powerUps[i];
        if (record.kind != ePowerUpKind_Token || !Inside(record.sprite->position, captured))
            continue;
        CollectPowerUp(record);
        ++summary.powerUpsCollected;
        if (levelNumber == kTutorialLevel && scriptPage == kTutorialPowerUpStep)
            SetTutorialStep(kTutorialPowerUpStep + 1);
    }
}

void cGame::CatchCapturedEntities(const std::vector<sVector2>& captured, sCaptureSummary& summary)
{
    // By index: a caught entity that leaves the list is replaced by the last one, which is examined next.
    for (size_t i = 0; i < entities.size();)
    {
        cEntity* entity = entities[i].get();
        // Catapults answer false to this test whatever the polygon, so a capture never takes them.
        if (!entity->HitsPolyline(captured.data(), uint32_t(captured.size())))
        {
            ++i;
            continue;
        }
        // Kind and position are copied now because the entity may be gone after RemoveEntity or
        // DestroyTower.
        const int32_t kind = entity->sprite->kind;
        const sVector2 at = entity->sprite->position;
        summary.kinds.push_back(kind);
        switch (kind)
        {
        case eObjectKind_GreenDragon:
        case eObjectKind_BoneDragon:
        case eObjectKind_BlackDragon:
            ++resultCounts[eResultRow_Dragons];
            resultPoints[eResultRow_Dragons] += uint32_t(AddScore(kDragonPoints));
            AddPopup(ePopupKind_Monster, at.x, at.y, nullptr);
            RemoveEntity(entity, true);
            if (levelNumber == kTutorialLevel && scriptPage == kTutorialDragonStep)
                SetTutorialStep(kTutorialDragonStep + 1);
            break;
        case eObjectKind_Tower:
            ++resultCounts[eResultRow_Towers];
            resultPoints[eResultRow_Towers] += uint32_t(AddScore(kTowerPoints));
            AddPopup(ePopupKind_TowerCaptured, at.x, at.y, nullptr);
            if (auto* tower = dynamic_cast<cEnemyTower*>(entity))
                DestroyTower(tower, false);
            break;
        case eObjectKind_Boss:
            // The boss adds to the score only; unlike dragons and towers it has no result row
            // here.
            AddScore(kBossPoints);
            AddPopup(ePopupKind_Boss, at.x, at.y, nullptr);
            RemoveEntity(entity, true);
            break;
        default:
            break;
        }
        // Moves on only if the entity is still in its place. With A, B, C and A removed, C takes
        // index 0, the comparison fails and C is examined next. The old pointer is compared but
        // not followed.
        if (i < entities.size() && entities[i].get() == entity)
            ++i;
    }
}

// Matches the trigger by address, so it must be the very sprite the catapult refers to, not a
// copy. Returns null when no catapult has it.
cCatapult* cGame::CatapultOf(const cSprite* trigger) const
{
    for (const auto& entity : entities)
        if (auto* catapult = dynamic_cast<cCatapult*>(entity.get());
            catapult && entity->sprite->kind == eObjectKind_Catapult && catapult->GetTrigger() == trigger)
            return catapult;
    return nullptr;
}

// A catapult keeps its target until its shot destroys the tower, so a tower with a shot already in
// flight counts as targeted too.
bool cGame::IsTargeted(const cEnemyTower* tower) const
{
    for (const auto& entity : entities)
        if (auto* catapult = dynamic_cast<cCatapult*>(entity.get()); catapult && catapult->target == tower)
            return true;
    return false;
}

// Each visible trigger inside the polygon scores, then sets its catapult on a tower. Assigning the
// target is all it takes to start the catapult: its Update turns and fires as long as a target is
// set.
void cGame::ArmCapturedTriggers(const std::vector<sVector2>& captured, sCaptureSummary& summary)
{
    if (!levelDesc)
        return;
    // By index, as every walk of a list that the awards' side effects might grow.
    for (size_t i = 0; i < levelDesc->objects.size(); ++i)
    {
        cSprite& trigger = *levelDesc->objects[i];
        if (!IsVisible(trigger) || trigger.kind != eObjectKind_CatapultTrigger ||
            !Inside(trigger.position, captured))
            continue;
        ++resultCounts[eResultRow_Triggers];
        resultPoints[eResultRow_Triggers] += uint32_t(AddScore(kTriggerPoints));
        AddPopup(ePopupKind_Trigger, trigger.position.x, trigger.position.y, nullptr);
        g_SoundManager->PlaySound("catapult_trigger", false);
        // Counted before the catapult and tower are looked for, because CheckOneMore compares the
        // two counts. Two triggers with one free tower left give 2 triggers and 1 target, which
        // earns it.
        ++summary.triggers;

        cCatapult* catapult = CatapultOf(&trigger);
        // A trigger without a catapult stays, and the objects after it wait for another capture.
        if (!catapult)
            return;
        // Hiding the trigger also marks it as used, since hidden ones are skipped at the top of
        // the loop.
        trigger.flags |= SPRITE_HIDDEN;
        // The nearest standing tower that no catapult aims at yet.
        bool aimed = false;
        float nearest = FLT_MAX;
        for (const auto& entity : entities)
        {
            auto* tower = dynamic_cast<cEnemyTower*>(entity.get());
            if (!tower || entity->sprite->kind != eObjectKind_Tower || !IsVisible(*entity->sprite))
                continue;
            const float distance = SquaredDistance(entity->sprite->position, catapult->sprite->position);
            // The distance is tested first, so the scan over the catapults runs only for a tower
            // that would win. A nearer tower simply overwrites the provisional target, which
            // leaves the earlier one free for the next trigger.
            if (distance < nearest && !IsTargeted(tower))
            {
                catapult->target = tower;
                nearest = distance;
                aimed = true;
            }
        }
        if (aimed)
            ++summary.targetsAssigned;
    }
}

// Troopers are judged by the wall they stand on, not by the captured polygon: one that lies on no
// segment of the new outline is caught and scored as a dragon.
void cGame::CatchCutOffTroopers(sCaptureSummary& summary)
{
    for (size_t i = 0; i < entities.size();)
    {
        cEntity* entity = entities[i].get();
        if (entity->sprite->kind != eObjectKind_Trooper)
        {
            ++i;
            continue;
        }
        const sVector2 at = entity->sprite->position;
        bool onWall = false;
        // Tests only the edges between neighbouring points; nothing joins the last point to the
        // first. Writing s + 1 on the left keeps an empty outline from wrapping the unsigned size.
        for (uint32_t s = 0; s + 1 < fieldPoints.size(); ++s)
            if (PointOnSegment(fieldPoints[s], fieldPoints[s + 1], at))
            {
                // The new outline numbers its segments afresh, so a surviving trooper's old index
                // could name another wall. At a shared corner the lower index wins.
                if (auto* trooper = dynamic_cast<cEnemyTrooper*>(entity))
                    trooper->wallSegment = s;
                onWall = true;
                break;
            }
        if (onWall)
        {
            ++i;
            continue;
        }
        // Its stretch of wall went with the captured part.
        ++resultCounts[eResultRow_Dragons];
        resultPoints[eResultRow_Dragons] += uint32_t(AddScore(kDragonPoints));
        AddPopup(ePopupKind_Monster, at.x, at.y, nullptr);
        summary.kinds.push_back(eObjectKind_Trooper);
        RemoveEntity(entity, true);
        if (i < entities.size() && entities[i].get() == entity)
            ++i;
    }
}

// Keeps its own copy of the polygon, because the captured one ends with CaptureArea, and then
// paints its shape into the flash texture. The copy comes from malloc, so it has to be released
// with free. The polygon must have points, as malloc may return null for a size of zero.
void cGame::FlashCapturedArea(const std::vector<sVector2>& captured)
{
    capturedPolygon.Clear();
    capturedPolygon.points = static_cast<sVector2*>(std::malloc(captured.size() * sizeof(sVector2)));
    if (!capturedPolygon.points)
        std::abort();
    std::memcpy(capturedPolygon.points, captured.data(), captured.size() * sizeof(sVector2));
    capturedPolygon.count = uint32_t(captured.size());

    // Every capture's box starts afresh.
    captureMin = {FLT_MAX, FLT_MAX};
    // Starting the maximum at 0 relies on field coordinates not being negative.
    captureMax = {0, 0};
    for (const sVector2& p : captured)
    {
        captureMin = {std::min(captureMin.x, p.x), std::min(captureMin.y, p.y)};
        captureMax = {std::max(captureMax.x, p.x), std::max(captureMax.y, p.y)};
    }
    // Without the texture, or if the lock fails, only the flash is left out; the stored polygon
    // and its box are already up to date.
    if (!flashTexture)
        return;
    const sPixelBox box{int32_t(captureMin.x), int32_t(captureMin.y), int32_t(captureMax.x),
                        int32_t(captureMax.y)};
    const sRect rect{box.left, box.top, box.right, box.bottom};
    sLockedRect locked;
    if (flashTexture->Lock(&rect, &locked) != eGpuResult::Ok)
        return;
    // The pitch is in bytes, and dividing by 4 turns it into pixels of four bytes: 2560 becomes
    // 640 per row.
    PaintPolygonMask(locked.bits, locked.pitch / 4, box, captured.data(), uint32_t(captured.size()));
    flashTexture->Unlock();
    flashSprite->frameWidth = box.right - box.left;
    flashSprite->frameHeight = box.bottom - box.top;
    // The sprite is placed by its centre. A box from (100, 50) to (180, 90) is 80 by 40 and puts
    // it at (140, 70).
    flashSprite->position =
        captureMin + sVector2{float(flashSprite->frameWidth) / 2, float(flashSprite->frameHeight) / 2};
    // Re-makes the quad with the new frame too.
    flashSprite->SetSourceOffset(captureMin.x, captureMin.y);
}

// Won by taking every target pixel, or by exceeding the win share of free and target pixels
// together. With 100000 pixels in all, 97000 is not enough and 97001 is. With no target pixels the
// first test holds at once.
bool cGame::IsStageWon() const
{
    const uint32_t all = freePixels + targetPixels;
    return capturedTargetPixels >= targetPixels ||
           double(capturedFreePixels + capturedTargetPixels) > double(kWinShare) * double(all);
}

// The tutorial never completes a stage here. Its branches exclude each other, so one call advances
// the script at most once, and they see scriptPage as the power-up and dragon steps left it.
void cGame::EndCapture()
{
    if (levelNumber != kTutorialLevel)
    {
        if (IsStageWon())
            CompleteStage();
        return;
    }
    // In the tutorial a capture only moves the script on.
    if (scriptPage == 11 || scriptPage == 12)
        SetTutorialStep(13);
    else if (scriptPage == kTutorialTargetStep && capturedTargetPixels >= kTutorialTargetPixels)
        SetTutorialStep(kTutorialTargetStep + 1);
    else if (scriptPage == kTutorialLastStep && IsStageWon())
        SetTutorialStep(kTutorialLastStep + 1);
}

// Marks the polygon in the level's picture and adds the pixels found to the running totals. With
// no picture, or if the lock fails, the totals stay as they are and the capture brings the stage
// no nearer to being won.
void cGame::MarkCapturedPixels(const sVector2* points, uint32_t count)
{
    if (!levelDesc || !levelDesc->image || !levelDesc->image->texture)
        return;
    cGpuTexture& picture = *levelDesc->image->texture;
    const sPixelBox box = PolygonPixelBox(points, count);
    const sRect rect{box.left, box.top, box.right, box.bottom};
    sLockedRect locked;
    if (picture.Lock(&rect, &locked) != eGpuResult::Ok)
        return;
    sPixelTally tally;
    MarkPolygonPixels(locked.bits, locked.pitch / 4, box, points, count, tally);
    picture.Unlock();
    capturedTargetPixels += tally.target;
    capturedFreePixels += tally.free;
}

// Returns the edge whose crossing lies closest to the starting point. Edge e joins points e - 1
// and e, which leaves 0 free to mean no hit; it is thus one more than the index a trooper keeps
// for the same wall.
uint32_t cGame::NearestBorderHit(const sVector2& from, const sVector2& to, sVector2* out) const
{
    uint32_t nearestEdge = 0;
    sVector2 nearestHit;
    float nearest = FLT_MAX;
    for (uint32_t e = 1; e < fieldPoints.size(); ++e)
    {
        sVector2 hit;
        // The wall goes first, as everywhere: the segment test is not symmetric.
        if (!SegmentsIntersect(fieldPoints[e - 1], fieldPoints[e], from, to, &hit))
            continue;
        const float distance = SquaredDistance(hit, from);
        // The first hit is taken whatever its distance; after that only a strictly nearer one
        // replaces it, so a tie keeps the lower edge.
        if (nearestEdge == 0 || distance < nearest)
        {
            nearestEdge = e;
            nearestHit = hit;
            nearest = distance;
        }
    }
    // The caller may pass null if only the edge matters. Without a hit the point is zeroed, so the
    // return value, not the point, tells whether there was one.
    if (out)
        *out = nearestEdge ? nearestHit : sVector2{};
    return nearestEdge;
}
