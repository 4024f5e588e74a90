// One stage played by the winning player (tests/support/winning_player) from its start until it is
// won, lost or a time limit passes, over the game world the caller made (tests/support/game_world).
// It owns the program's clock meanwhile: the timer's test hook moves a stand-in clock on by a fixed
// frame time at every turn and brings the player's input for that turn as SDL events, and each turn
// runs as the main loop's does (the window messages, then the frame), so input and time take the
// program's own path.
//
// The frame may be run without its drawing: drawing changes nothing of the game, and the player reads
// the game's state, not the picture. With a folder for frames, every frame is drawn and one is kept
// now and then and at the end.
#pragma once

#include "platform/system.h"
#include "support/player_hands.h"
#include "support/winning_player.h"

#include <cstdint>
#include <filesystem>
#include <string>

struct sTrialResult
{
    bool won = false;
    bool lost = false;
    double seconds = 0; // of game time from the start to the end
    uint32_t deaths = 0;
    float targetShare = 0; // of the targets captured at the end (the HUD's figure)
    cWinningPlayer::sTally tally;
};

class cStageTrial
{
  public:
    explicit cStageTrial(double frameSeconds = 1.0 / 60);
    ~cStageTrial();
    cStageTrial(const cStageTrial&) = delete;
    cStageTrial& operator=(const cStageTrial&) = delete;

    // Frames kept: every `every` seconds of game time and at the end, as <name>_<seconds>s.png.
    void KeepFrames(std::filesystem::path folder, std::string name, double every);
    // The stage started as the map starts a region's stage with `lives` (a bonus level takes its own
    // three), played until it is won, lost or `limitSeconds` have passed.
    sTrialResult Play(uint8_t level, uint8_t stage, int32_t lives, double limitSeconds);

  private:
    static void Hook();
    void Turn();
    void RunTurn();
    void KeepFrame(const char* what);

    int64_t counter = 0;
    platform::sTestClock clock;
    double frameSeconds;
    double now = 0;
    cPlayerHands hands;
    cWinningPlayer player{hands};
    std::filesystem::path framesFolder;
    std::string framesName;
    double framesEvery = 0;
    double nextFrame = 0;
};
