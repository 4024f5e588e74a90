// A player that plays a stage to win, through the program's real input (tests/support/player_hands):
// the keys and a click, nothing else. It sees what a player sees (tests/support/stage_view: the wall,
// the glowing targets of the target mask, the monsters, towers, shots, troopers and power-ups) and
// changes nothing of the game.
//
// On the wall it plans cuts round the targets still to take (tests/support/cut_planner): an L from a
// corner, a U from a wall, a straight cut past a target, following the wall as it moves with each
// capture, with the tokens, triggers and towers a cut takes on the way counted in. It weighs each by
// what it takes against the seconds of line it needs and the chance of a hit on the way
// (tests/support/threat_forecast), walks along the wall to the best one's start by a click and waits
// there while a monster is near or a tower would fire across the line; the longer it has waited, the
// more it dares. While it draws it turns at the planned corners and, when a hit comes too near,
// closes the line the quickest safe way or runs it back. A trooper coming along the wall it lets pass
// by stepping into the field.
#pragma once

#include "support/cut_planner.h"
#include "support/player_hands.h"
#include "support/stage_view.h"
#include "support/target_map.h"
#include "support/threat_forecast.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class cGame;

class cWinningPlayer
{
  public:
    explicit cWinningPlayer(cPlayerHands& hands);

    // A new stage, or play handed over: everything planned is forgotten.
    void Forget();
    // One turn of play, while the game is current and no screen is open: it looks, thinks and gives
    // the turn's input. `frameSeconds` is the time the turn's frame will take.
    void Play(const cGame& game, double now, double frameSeconds);

    struct sTally
    {
        uint32_t cutsStarted = 0;
        uint32_t escapes = 0;  // lines closed early or run back because a hit came near
        uint32_t evasions = 0; // steps off the wall to let a trooper pass
    };
    const sTally& Tally() const { return tally; }

  private:
    enum class ePhase : uint8_t
    {
        Waiting,    // on the wall, choosing
        Walking,    // along the wall to a cut's start
        Cutting,    // drawing the chosen cut
        Retreating, // running a one-segment line back to its start
        Evading,    // a step into the field while a trooper passes
    };
    struct sChoice
    {
        size_t cut = 0;
        float walk = 0;    // seconds along the wall to its start
        float seconds = 0; // of line, and some of the walk there
        float risk = 0;    // forecast now
        float judged = 0;  // the risk it is judged by: now, or remembered for a cut some way off
        float score = 0;
    };

    void Look(const cGame& game, double now);
    void Think(double now);
    float LifeSeconds() const;
    std::vector<sChoice> Weigh();
    void Start(const sCut& chosen, double now);
    void Steer(double now, double frameSeconds);
    void Reconsider(double now);
    void AdoptLine(double now);
    bool TrooperComing(const sVector2& at, double within) const;
    void StepAside(double now);
    void Evade();
    sLineTimeline RemainingLine() const;
    bool SameStart(const sCut& a, const sCut& b) const;

    cPlayerHands& hands;
    cStageWatch watch;
    cTargetMap targets;
    bool maskRead = false;
    tField plannedFor;
    std::vector<sCut> cuts;
    std::vector<float> riskMemory; // by cut: the chance of a hit over the last looks; -1 not yet
    sCut cut;
    bool haveCut = false;
    size_t leg = 0;
    ePhase phase = ePhase::Waiting;
    double nextThink = 0;
    double nextCheck = 0;
    double waitingSince = 0;
    double arrivedAt = 0; // at the start of the cut chosen
    double stillSince = 0;
    sVector2 lastPosition;
    sVector2 evadeFrom;
    int evadeWay = 0;
    bool startPending = false;
    float acceptedRisk = 0; // the risk the cut being drawn was started with
    sTally tally;
};
