// What a player sees of the stage being played, in one frame, and what it remembers from the frames
// before: the field's wall and zones, the marker and its line, the monsters with where they head
// and which way they turn, the towers, the shots in flight and when the next ones may come, the
// troopers on the wall, the power-up tokens and the effects running.
//
// cStageWatch looks at the game once a frame (it changes nothing) and keeps what a watching player
// would: a dragon's turn from the change of its heading, when a tower last fired and how long a line
// has been drawn since, when a black dragon's volley and the boss's bolt last left, when an egg was
// laid.
#pragma once

#include "support/field_geometry.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class cGame;

// A monster roaming the field.
struct sRoamer
{
    int kind = 0; // eObjectKind
    sVector2 position;
    float heading = 0; // degrees, 0 up, clockwise
    float speed = 0;   // px/s
    float radius = 0;
    float homingRate = 0;   // degrees/s towards a drawing marker; 0 for none
    int turnSign = 0;       // the wander turn: +1, -1, 0 not known yet
    bool hatchling = false; // not out of its egg yet: it comes out at `hatchIn`
    float hatchIn = 0;
};

// A shot in flight.
struct sShot
{
    sVector2 position;
    sVector2 direction;
    float speed = 0;
    bool homing = false;          // the boss's bolt
    bool stopsWithTowers = false; // a tower's bullet hangs still while the towers are frozen
};

// Something that will shoot: a tower, a black dragon or the boss.
struct sShooter
{
    int kind = 0;
    size_t roamer = SIZE_MAX; // the dragon's or the boss's roamer
    sVector2 position;
    float radius = 0;
    // Towers: the seconds of line still to be drawn before the next shot, between low and high (the
    // delay is unseen; its bounds are what watching tells). Dragons and the boss: the seconds from
    // now before the next volley or bolt may leave, at the earliest.
    float low = 0, high = 0;
    // Seconds from now until its own shot in flight has ended (it does not shoot before).
    float busyFor = 0;
};

struct sTrooperView
{
    sVector2 position;
    uint32_t segment = 0; // walks from field point segment to segment + 1
    float speed = 0;
};

struct sStageView
{
    // The field and how far each point lies from its wall.
    void SetField(const tField& newField);

    tField field;
    cWallDistances wallDistances;
    const std::vector<sPointList>* zones[3] = {};
    uint8_t level = 0, stage = 0;
    sVector2 marker;
    bool drawing = false;
    bool dying = false;
    bool pathPending = false;
    std::vector<sVector2> line; // while drawing: the start, the corners, the marker
    float markerSpeed = 110;
    float speedFactor = 1;
    float towerBase = 0;
    std::vector<sRoamer> roamers;
    std::vector<sShot> shots;
    std::vector<sShooter> shooters;
    std::vector<sTrooperView> troopers;
    // Bodies the line must not touch: towers and a lying egg, with their radius.
    std::vector<std::pair<sVector2, float>> obstacles;
    std::vector<sVector2> tokens;
    std::vector<sVector2> triggers; // the ones whose catapult would fire at a tower
    std::vector<sVector2> towers;   // standing towers: taking one is worth something
    // Seconds left of the effects: everything frozen, towers, monsters, the marker invulnerable.
    float freezeAll = 0, freezeTowers = 0, freezeMonsters = 0, shield = 0;
    float timeLeft = 0;
    int lives = 0;
};

class cStageWatch
{
  public:
    // A new stage: everything remembered is forgotten.
    void Reset(double now);
    // Looks at the game in this frame; `drawnFor` is the time the line has been drawn since the last
    // look (0 while on the wall).
    void Look(const cGame& game, double now);
    const sStageView& View() const { return view; }

  private:
    struct sMemory
    {
        float heading = 0;
        int turnSign = 0;
        double lastShot = -1e9; // when its last volley, bolt or bullet left
        bool shotInFlight = false;
        float low = 0, high = 0; // a tower's delay bounds
        double laidAt = -1;      // the boss: when the lying egg was laid
        bool seen = false;
    };

    void LookAtEntities(const cGame& game, double now, float dt);
    sMemory& Remember(const void* id);

    sStageView view;
    std::map<const void*, sMemory> memory;
    double stageStart = 0;
    double lastLook = 0;
    bool wasDrawing = false;
    bool fieldMeasured = false;
};
