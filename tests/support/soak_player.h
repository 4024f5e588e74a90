// A seeded random player for the whole program. It owns the program's clock while it lives: every
// turn of the main loop and of the loops that block in it (the fades, the splash) calls Turn through
// the timer's test hook, which moves the clock on by an uneven frame time (5 to 100 ms) and brings
// the input a player would give in that turn as SDL events (keys, button presses, cursor moves and
// mouse steering), through the program's own input handling and message queue.
//
// What it does is random but steered, so that it gets somewhere: it presses the buttons of the
// screens that show (with a bias towards the ones that lead into play), picks open regions on the
// map (the ones not completed far more often), and lingers on the ending to see its text and
// credits. Most stages it plays to win with the player that plays to win
// (tests/support/winning_player); in the others it walks the marker to a random point of the wall
// and cuts across the field from there, straight or with a turn, by keys or by steering the mouse,
// and leaves by the pause screen after a while. Now and then it presses a key or clicks anywhere.
// Once its time is up it leaves through the main menu's exit (or, when it cannot get there, asks the
// program to end as the desktop does).
//
// It only looks at the program's state to choose what to do and to keep a record of what it saw
// (stages won and lost, regions completed and their capture animation on the map, scores, the lives
// a region's first completion or a new game carries, power-ups collected, the bonus levels, the
// tutorial's steps, the final win and what follows it); it changes none of it.
#pragma once

#include "platform/system.h"
#include "support/player_hands.h"
#include "support/winning_player.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

class cWindowButton;
struct sVector2;

// What the player saw happen, by difficulty and region where the profile keeps it so.
struct sSoakRecord
{
    double simulatedSeconds = 0;
    uint64_t turns = 0;
    uint32_t stagesStarted = 0;
    uint32_t stagesPlayedToWin = 0;
    uint32_t stagesWon = 0;
    uint32_t stagesLost = 0;
    uint32_t captures = 0;
    uint32_t deaths = 0;
    // Region stages (level 1-12) won, by difficulty: bit s - 1 for stage s.
    uint32_t stagesWonMask[4][12] = {};
    // Bit s - 1: stage s won without a life lost.
    uint8_t perfectSeen[4][12] = {};
    bool regionCompleted[4][12] = {};
    // The score the marker held when the region's last stage was won.
    uint32_t bestScoreSeen[4][12] = {};
    // Regions (level 1-12) whose stages the player went into, on any difficulty; whose capture the
    // map animated.
    bool regionStarted[12] = {};
    bool regionAnimated[12] = {};
    // The lives the profile should carry on each difficulty after what the player saw (a region's
    // first completion, a new game); -1 where it saw nothing change them.
    int32_t carriedLivesSeen[4] = {-1, -1, -1, -1};
    uint32_t newGames = 0;
    // Power-ups collected in regions and bonus levels (the tutorial's count for nothing).
    uint32_t powerUpsCollected = 0;
    // The final win by difficulty, and the screens after it: the ending's credits, the high scores
    // leading on, the difficulty screen.
    uint32_t finalWins[4] = {};
    bool creditsSeen = false;
    bool highScoresAfterFinal = false;
    bool difficultyAfterFinal = false;
    uint32_t bonusStarted[2] = {};
    uint32_t bonusWon[2] = {};
    uint32_t tutorialStarted = 0;
    uint8_t tutorialFurthestStep = 0;
    uint32_t screensPressed = 0;
    uint32_t framesWritten = 0;
    bool quitThroughMenu = false;
    // Peak and current resident memory (kB) when the first stage ended and when the time was up.
    long firstStagePeakKb = 0;
    long firstStageResidentKb = 0;
    long endPeakKb = 0;
    long endResidentKb = 0;
};

class cSoakPlayer
{
  public:
    // Installs the stand-in clock and the timer hook; frames are written into `frames`.
    cSoakPlayer(uint32_t seed, double seconds, std::filesystem::path frames);
    // Takes the hook and the clock away again.
    ~cSoakPlayer();
    cSoakPlayer(const cSoakPlayer&) = delete;
    cSoakPlayer& operator=(const cSoakPlayer&) = delete;

    const sSoakRecord& Record() const { return record; }
    // A line a person can read: how far the player got.
    std::string Summary() const;

  private:
    enum class ePhase : uint8_t
    {
        Idle,
        Walking,  // the marker follows a click's path along the wall
        CutIn,    // drawing away from the wall
        CutSide,  // the turn of a cut with a corner
        CutBack,  // back towards the wall until the line closes
    };
    enum class eContext : uint8_t
    {
        None,
        Menu,
        Map,
        Play,
        GameScreen,
    };

    static void Hook();
    void Turn();
    double NextFrameSeconds();
    void Observe();
    void ObserveMenu();
    void ObserveStageStart(uint8_t level, uint8_t stage);
    void ObserveWin(uint8_t level, uint8_t stage);
    void ObservePowerUps();
    bool PlaysToWin() const;
    void WriteFrameNow(const char* what);
    void KeepFrameSoon(const char* what);
    void ReadMemory(long& peakKb, long& residentKb) const;

    // Lets go of the direction key and a steering mouse.
    void ReleaseHeld();

    // Decisions.
    void Decide();
    void DecideMenu();
    void DecideMap();
    void DecideGameScreen();
    void DecidePlay();
    void PlayCut();
    bool StartCut(bool aimedCut);
    bool PassedAim(const sVector2& marker) const;
    bool MonsterNear(const sVector2& marker) const;
    int BulletComing(const sVector2& marker);
    bool PlanSweep(sVector2& click, int& direction);
    // Presses one of the buttons, chosen by weight, by a click or, now and then, by the keyboard.
    bool PressOneOf(const std::vector<std::pair<cWindowButton*, double>>& choices);
    bool RandomPointInField(sVector2& point);
    // A point of a target the field still holds (the level's target mask, read only).
    bool RandomTargetLeft(sVector2& point);
    // Along an axis from a point to the wall; a large number when no wall lies that way.
    float DistanceToWall(const sVector2& from, int direction) const;
    double Uniform(double from, double to);
    bool Chance(double probability);

    int64_t counter = 0;
    platform::sTestClock clock;
    std::mt19937 random;
    double limitSeconds;
    std::filesystem::path framesFolder;
    sSoakRecord record;

    cPlayerHands hands;
    cWinningPlayer winner{hands};
    // Whether the stage being played is played to win.
    bool playingToWin = false;
    // Whether the region of the stage being played was completed when the stage started.
    bool regionWasCompleted = false;
    // Each power-up's sprite and kind in the turn before: a token that turned into an icon was
    // collected.
    std::vector<std::pair<const void*, int32_t>> powerUpsBefore;
    bool storyShown = false, finalShown = false, highScoresShown = false, difficultyShown = false;
    bool animationFramePending = false;
    double finalShownAt = 0;
    bool steering = false;
    int steerX = 0, steerY = 0;

    double now = 0;
    double waitUntil = 0;
    double nextFrameAt = 0;
    // A screen just entered is kept once its fade in is over.
    double pendingFrameAt = -1;
    const char* pendingFrame = nullptr;
    ePhase phase = ePhase::Idle;
    double phaseEnds = 0;
    double cutEnds = 0;
    bool cutStarted = false;
    int cutIn = 0, cutSide = 0; // direction indices 0 up, 1 right, 2 down, 3 left
    int heading = 0;            // the direction held now
    double retreatUntil = 0;
    double dodgeUntil = 0;
    // A cut aimed at a target point: in past it by the margin, then aside to the nearer wall.
    bool aimed = false;
    float aimX = 0, aimY = 0, aimMargin = 0;
    // A sweep's direction across the field, or -1.
    int sweepDirection = -1;
    float lastX = 0, lastY = 0;
    double stuckSince = 0;
    eContext lastContext = eContext::None;
    bool wonShown = false, lostShown = false, wasDrawing = false, deathShown = false;
    uint8_t lastLevel = 255, lastStage = 255;
    bool inStage = false;
    bool leaving = false;
    // When the player has seen enough of the stage it is in and goes back to the map by the pause
    // screen, so that a long run goes into many regions, not a few stages played to their end.
    double stageLeaveAt = 1e30;
    bool DoneWithStage() const { return leaving || now >= stageLeaveAt; }
    double leavingSince = 0;
    bool quitPushed = false;
};
