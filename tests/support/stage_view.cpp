/*
 * Builds the picture of a stage that a player could have by watching it. Look copies the plain
 * facts (field, marker, line, running effects) into the view, then LookAtEntities refills the
 * lists of monsters, shots, towers and triggers from the game's entities. What one look cannot
 * show, such as which way a dragon turns or how long a tower will wait, is worked out from changes
 * between looks and remembered by sprite. Reset must therefore come before a new stage, or old
 * estimates and shot times would carry over into it.
 */
#include "support/stage_view.h"

#include "framework/sprite.h"
#include "game/catapult.h"
#include "game/difficulty.h"
#include "game/dragons.h"
#include "game/game.h"
#include "game/kevrod.h"
#include "game/level_desc.h"
#include "game/object_kind.h"
#include "game/power_up.h"
#include "game/tower.h"
#include "game/trooper.h"

#include <algorithm>
#include <cmath>

namespace
{

// What a player learns of the monsters by watching them: speeds (before the difficulty's factor),
// body radii and how fast they turn after a drawing marker.
constexpr float kGreenSpeed = 130, kBoneSpeed = 180, kBlackSpeed = 130, kBossSpeed = 80;
constexpr float kDragonRadius = 19, kBossRadius = 40, kEggRadius = 12;
constexpr float kBoneHoming = 70, kBlackHoming = 105;
constexpr float kBulletSpeed = 200, kFireballSpeed = 300, kBoltSpeed = 330, kTrooperSpeed = 190;
// Degrees per second; a dragon's heading should change no faster than this while it wanders.
constexpr float kWanderRate = 20;
// A tower's longest delay; a black dragon's and the boss's shortest time between shots; the black
// dragon's first volley after the stage start; an egg's time before it hatches.
constexpr float kTowerLongest = 5.9f;
constexpr float kVolleyEvery = 4, kFirstVolley = 3, kBoltEvery = 4, kHatchAfter = 8;
// The marker's speeds without and with the speed power-up; the difficulty's factor does not touch
// them.
constexpr float kNormalSpeed = 110, kFastSpeed = 180;

// A null sprite counts as hidden, so callers need not check for it first.
bool Visible(const cSprite* sprite)
{
    return sprite && !(sprite->flags & SPRITE_HIDDEN);
}

// How long a straight shot has before it meets the wall.
float FlightLeft(const tField& field, const sVector2& from, const sVector2& direction, float speed)
{
    if (speed <= 0)
        return 0;
    // The probe reaches 2000 units, given a direction of length 1; when it meets no wall, that
    // length stands as the distance.
    const sVector2 end = from + direction * 2000.0f;
    float nearest = 2000;
    for (size_t e = 1; e < field.size(); ++e)
    {
        sVector2 hit;
        if (SegmentsIntersect(field[e - 1], field[e], from, end, &hit))
            nearest = std::min(nearest, Distance(from, hit));
    }
    // The flight is taken to end 4 units short of the wall: a wall 204 units off at speed 200
    // gives 1 second, and one nearer than 4 gives 0.
    return std::max(0.0f, nearest - 4) / speed;
}

// Gives the shorter way round, signed, within -180 to 180 degrees. From 350 to 10 the difference
// is -340, which becomes a turn of 20.
float WrappedTurn(float from, float to)
{
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180)
        turn -= 360;
    if (turn < -180)
        turn += 360;
    return turn;
}

} // namespace

// The field and its distances change together here, so the distances always belong to the points
// beside them.
void sStageView::SetField(const tField& newField)
{
    field = newField;
    wallDistances.Build(field);
}

// Clearing fieldMeasured makes the next look measure the field even if its points equal the old
// ones, and setting lastLook keeps the time between stages out of the first step.
void cStageWatch::Reset(double now)
{
    memory.clear();
    fieldMeasured = false;
    stageStart = now;
    lastLook = now;
    wasDrawing = false;
}

// The address serves only as a key and is never read through; one not met before gets a fresh
// entry.
cStageWatch::sMemory& cStageWatch::Remember(const void* id)
{
    return memory[id];
}

void cStageWatch::Look(const cGame& game, double now)
{
    // A clock that stands behind the last look gives a step of 0, not a negative one that would
    // lengthen the towers' delays.
    const float dt = float(std::max(0.0, now - lastLook));
    lastLook = now;
    sStageView& v = view;
    // The distances are rebuilt only when the points differ, which spares the work in turns where
    // nothing was captured.
    if (v.field != game.fieldPoints || !fieldMeasured)
        v.SetField(game.fieldPoints);
    fieldMeasured = true;
    for (int list = 0; list < 3; ++list)
        v.zones[list] = game.Zones(list);
    v.level = game.levelNumber;
    v.stage = game.stageNumber;
    v.marker = game.markerSprite->position;
    v.drawing = game.IsPlayerDrawing();
    v.dying = game.deathExplosion->IsPlaying();
    v.pathPending = game.player->pathIndex < game.player->pathLength;
    v.line.assign(game.player->GetLinePoints(),
                  game.player->GetLinePoints() + game.player->GetLinePointCount());
    // Outside drawing the line is emptied, whatever points the player object still holds.
    if (!v.drawing)
        v.line.clear();
    v.speedFactor = SpeedFactor();
    v.towerBase = g_TowerFireBase[CurrentDifficulty()];
    v.timeLeft = game.timeLeft;
    v.lives = game.player->lives;

    // The running effects show as icons with their seconds.
    v.freezeAll = v.freezeTowers = v.freezeMonsters = 0;
    // The game's own invulnerable time and the shield power-up end up as one figure, the longer of
    // the two: 1.5 s and 4 s give 4.
    v.shield = std::max(0.0f, game.invulnerableTime);
    // Back to normal at each look, so the fast speed lasts only as long as its record is in the
    // list.
    v.markerSpeed = kNormalSpeed;
    v.tokens.clear();
    for (const sPowerUp& record : game.powerUps)
    {
        const float left = std::max(0.0f, record.timeLeft);
        switch (record.kind)
        {
        case ePowerUpKind_Token:
            if (record.sprite)
                v.tokens.push_back(record.sprite->position);
            break;
        case ePowerUpKind_Speed:
            v.markerSpeed = kFastSpeed;
            break;
        case ePowerUpKind_FreezeAll:
            // Of several records of one kind the longest counts; their times are not added up.
            v.freezeAll = std::max(v.freezeAll, left);
            break;
        case ePowerUpKind_FreezeTowers:
            v.freezeTowers = std::max(v.freezeTowers, left);
            break;
        case ePowerUpKind_FreezeMonsters:
            v.freezeMonsters = std::max(v.freezeMonsters, left);
            break;
        case ePowerUpKind_Shield:
            v.shield = std::max(v.shield, left);
            break;
        default:
            break;
        }
    }
    LookAtEntities(game, now, dt);
    // Set only after the entities were looked at, because the towers' delays need to know whether
    // a line was being drawn at the look before.
    wasDrawing = v.drawing;
}

void cStageWatch::LookAtEntities(const cGame& game, double now, float dt)
{
    sStageView& v = view;
    const float factor = v.speedFactor;
    const bool towersFrozen = v.freezeAll > 0 || v.freezeTowers > 0;
    const bool monstersFrozen = v.freezeAll > 0 || v.freezeMonsters > 0;
    // The lists are refilled from nothing, so a shooter's index into the roamers holds for this
    // look only.
    v.roamers.clear();
    v.shots.clear();
    v.shooters.clear();
    v.troopers.clear();
    v.obstacles.clear();
    v.towers.clear();
    v.triggers.clear();

    for (const auto& entity : game.entities)
    {
        const cSprite* sprite = entity->sprite;
        if (!sprite)
            continue;
        // Hidden sprites are remembered too, since their shots may still be in flight and are
        // followed below.
        sMemory& seen = Remember(sprite);
        const bool visible = Visible(sprite);
        switch (sprite->kind)
        {
        case eObjectKind_GreenDragon:
        case eObjectKind_BoneDragon:
        case eObjectKind_BlackDragon:
        case eObjectKind_Boss:
        {
            const int kind = sprite->kind;
            if (visible)
            {
                // The wander turn shows as a steady change of heading; a bounce as a jump, after which
                // the turn is not known until it shows again. A homing dragon's turn tells nothing.
                const float turn = seen.seen ? WrappedTurn(seen.heading, sprite->rotation) : 0;
                const bool homing =
                    v.drawing && (kind == eObjectKind_BoneDragon || kind == eObjectKind_BlackDragon);
                // With a step of 1/60 s the limit is 20 / 60 * 1.5 + 0.5 = 1 degree. A larger turn
                // is a bounce and clears the sign; a smaller one sets it, unless the dragon is
                // homing or frozen or the turn is next to nothing, when the last sign stays.
                if (std::fabs(turn) > kWanderRate * dt * 1.5f + 0.5f)
                    seen.turnSign = 0;
                else if (!homing && !monstersFrozen && std::fabs(turn) > 1e-4f)
                    seen.turnSign = turn > 0 ? 1 : -1;
                seen.heading = sprite->rotation;
                seen.seen = true;
                sRoamer roamer;
                roamer.kind = kind;
                roamer.position = sprite->position;
                roamer.heading = sprite->rotation;
                roamer.turnSign = seen.turnSign;
                roamer.radius = kind == eObjectKind_Boss ? kBossRadius : kDragonRadius;
                roamer.speed = factor * (kind == eObjectKind_GreenDragon  ? kGreenSpeed
                                         : kind == eObjectKind_BoneDragon ? kBoneSpeed
                                         : kind == eObjectKind_Boss       ? kBossSpeed
                                                                          : kBlackSpeed);
                roamer.homingRate = kind == eObjectKind_BoneDragon    ? kBoneHoming
                                    : kind == eObjectKind_BlackDragon ? kBlackHoming
                                                                      : 0;
                v.roamers.push_back(roamer);
            }
            if (kind == eObjectKind_BlackDragon)
            {
                // The sprite's kind decides the entity's class; the cast relies on that without a
                // check of its own.
                const auto& dragon = static_cast<const cEnemyBlackDragon&>(*entity);
                bool inFlight = false;
                float busy = 0;
                for (const sProjectileSlot& slot : dragon.fireballs)
                    if (slot.active)
                    {
                        inFlight = true;
                        v.shots.push_back(
                            {slot.projectile.position, slot.projectile.direction, kFireballSpeed * factor});
                        // The shooter stays busy until the last of its fireballs should reach the
                        // wall.
                        busy = std::max(busy, FlightLeft(v.field, slot.projectile.position,
                                                         slot.projectile.direction, kFireballSpeed * factor));
                    }
                // A volley is timed from the first look that shows a fireball after one that
                // showed none, so its several fireballs count as one shot.
                if (inFlight && !seen.shotInFlight)
                    seen.lastShot = now;
                seen.shotInFlight = inFlight;
                if (visible)
                {
                    // A time below -1e8 means no volley seen yet. After one at 10 s, a look at
                    // 12.5 s gives 1.5 s to the next; before any, the wait runs from the stage's
                    // start.
                    const double earliest =
                        seen.lastShot > -1e8 ? seen.lastShot + kVolleyEvery : stageStart + kFirstVolley;
                    v.shooters.push_back({kind, v.roamers.size() - 1, sprite->position, 0,
                                          float(std::max(0.0, earliest - now)), 0, busy});
                }
            }
            if (kind == eObjectKind_Boss)
            {
                const auto& boss = static_cast<const cEnemyKevrod&>(*entity);
                float busy = 0;
                if (boss.lightning.active)
                {
                    const sProjectile& bolt = boss.lightning.projectile;
                    v.shots.push_back({bolt.position, bolt.direction, kBoltSpeed * factor, true});
                    // Unlike a fireball, the bolt is timed by its distance to the marker, not to
                    // the wall: 165 units at a factor of 1 take 0.5 s.
                    busy = Distance(bolt.position, v.marker) / (kBoltSpeed * factor);
                }
                if (boss.lightning.active && !seen.shotInFlight)
                    seen.lastShot = now;
                seen.shotInFlight = boss.lightning.active;
                if (visible)
                {
                    const double earliest =
                        seen.lastShot > -1e8 ? seen.lastShot + kBoltEvery : stageStart + kBoltEvery;
                    // The last roamer is still the boss here. The hatchling must be added after
                    // this, or the index would point at it instead.
                    v.shooters.push_back({kind, v.roamers.size() - 1, sprite->position, 0,
                                          float(std::max(0.0, earliest - now)), 0, busy});
                }
                const bool egg = boss.eggPresent && Visible(boss.egg);
                // A negative time means no egg. The hatching time runs from the first look that
                // shows the egg, and is cleared once it is gone so that the next egg starts anew.
                if (egg && seen.laidAt < 0)
                    seen.laidAt = now;
                if (!egg)
                    seen.laidAt = -1;
                if (egg)
                {
                    // An egg enters the view twice: as something to keep clear of now, and as the
                    // green dragon it will become.
                    v.obstacles.push_back({boss.egg->position, kEggRadius});
                    sRoamer hatchling;
                    hatchling.kind = eObjectKind_GreenDragon;
                    hatchling.position = boss.egg->position;
                    hatchling.speed = kGreenSpeed * factor;
                    hatchling.radius = kDragonRadius;
                    hatchling.hatchling = true;
                    // An egg first seen at 20 s has 20 + 8 - 23 = 5 s left at 23 s; past its time
                    // this stays at 0.
                    hatchling.hatchIn = float(std::max(0.0, seen.laidAt + kHatchAfter - now));
                    v.roamers.push_back(hatchling);
                }
            }
            break;
        }
        case eObjectKind_Tower:
        {
            const auto& tower = static_cast<const cEnemyTower&>(*entity);
            float busy = 0;
            if (tower.bulletCount)
            {
                v.shots.push_back(
                    {tower.bullet.position, tower.bullet.direction, kBulletSpeed * factor, false, true});
                busy =
                    FlightLeft(v.field, tower.bullet.position, tower.bullet.direction, kBulletSpeed * factor);
            }
            // The unseen delay: a new one, between the shortest and the longest, at each shot; it
            // runs down only while a line is drawn; on the wall one that fell below the shortest is
            // drawn anew.
            if (!seen.seen || (tower.bulletCount && !seen.shotInFlight))
            {
                // The delay is kept as a range, from low to high, that is sure to widen again at a
                // first look or a new shot.
                seen.low = v.towerBase;
                seen.high = kTowerLongest;
            }
            else if (!towersFrozen && wasDrawing)
            {
                // Both ends run down by the step. The gap of at least 0.1 keeps the range from
                // closing, even when a tower waits longer than expected.
                seen.low = std::max(0.0f, seen.low - dt);
                seen.high = std::max(seen.low + 0.1f, seen.high - dt);
            }
            else if (!towersFrozen && !v.drawing && seen.low < v.towerBase)
            {
                // The part of the range below the shortest delay is taken as the chance of a new
                // draw, and high moves towards the longest by that share. With a shortest of 2 and
                // a range of 0.5 to 4.4, the share is 1.5 / 3.9, about 0.38, so high rises to
                // about 4.98 and low to 2.
                const float share = (v.towerBase - seen.low) / std::max(0.1f, seen.high - seen.low);
                seen.high += std::clamp(share, 0.0f, 1.0f) * (kTowerLongest - seen.high);
                seen.low = v.towerBase;
            }
            seen.seen = true;
            seen.shotInFlight = tower.bulletCount != 0;
            if (visible)
            {
                v.obstacles.push_back({sprite->position, tower.radius});
                v.towers.push_back(sprite->position);
                // A tower does not move and is no roamer, so SIZE_MAX stands in place of an index.
                v.shooters.push_back(
                    {eObjectKind_Tower, SIZE_MAX, sprite->position, tower.radius, seen.low, seen.high, busy});
            }
            break;
        }
        case eObjectKind_Trooper:
            if (visible)
                v.troopers.push_back({sprite->position,
                                      static_cast<const cEnemyTrooper&>(*entity).wallSegment,
                                      kTrooperSpeed * factor});
            break;
        default:
            break;
        }
    }

    // A trigger is worth taking while its catapult waits and a tower stands for it to shoot.
    if (!v.towers.empty() && game.levelDesc)
        for (const auto& object : game.levelDesc->objects)
        {
            if (!Visible(object.get()) || object->kind != eObjectKind_CatapultTrigger)
                continue;
            // The trigger must belong to a catapult among the stage's entities; one that no
            // catapult points to is left out.
            for (const auto& entity : game.entities)
                if (entity->sprite && entity->sprite->kind == eObjectKind_Catapult &&
                    static_cast<const cCatapult&>(*entity).GetTrigger() == object.get())
                {
                    v.triggers.push_back(object->position);
                    // One match is enough, so a trigger is listed only once.
                    break;
                }
        }
}
