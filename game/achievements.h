#pragma once
// The achievement rules. All state lives in the current profile's achievement bytes (255 means
// unlocked); every change is stored, reported to the platform client and saved. The capture rules
// run after each capture, the stage rules after each won stage; neither runs in the tutorial.

#include "game/capture_summary.h"

#include <cstdint>

// The index of an achievement: its byte in the profile and its place in the platform's tables.
enum eAchievement : uint8_t
{
    eAchievement_FlawlessVictory = 0,
    eAchievement_MissionImpossible = 1,
    eAchievement_Conqueror = 2,
    eAchievement_ZooMaster = 3,    // byte: mask of the monster kinds caught so far
    eAchievement_DragonMaster = 4, // byte: monsters caught
    eAchievement_Collector = 5,    // byte: power-ups collected
    eAchievement_PoweredUp = 6,
    eAchievement_TripleX = 7,
    eAchievement_FaceOff = 8,
    eAchievement_OneMore = 9,
    eAchievement_AllBirds = 10,
    eAchievement_DragonCrisis = 11, // byte: eggs the boss laid in the stage being played
};

constexpr uint8_t kAchievementUnlocked = 255;

class cAchievements
{
  public:
    // Stores the byte, tells the platform (the achievement, or the statistic and its progress) and
    // saves.
    void SetState(uint8_t index, uint8_t value);
    void Unlock(uint8_t index);
    void OnCapture(const sCaptureSummary& summary);
    void OnStageComplete();
    // The egg count starts again with every stage until its achievement is earned.
    void ResetStageCounters();

  private:
    // Each tells whether its achievement is earned; the zoo, monster and power-up checks also add
    // what the capture brought to their bytes.
    bool CheckFlawless();
    bool CheckMissionImpossible();
    bool CheckConqueror(const sCaptureSummary& summary);
    bool CheckZooMaster(const sCaptureSummary& summary);
    bool CheckDragonMaster(const sCaptureSummary& summary);
    bool CheckCollector(const sCaptureSummary& summary);
    bool CheckPoweredUp(const sCaptureSummary& summary);
    bool CheckTripleX(const sCaptureSummary& summary);
    bool CheckFaceOff(const sCaptureSummary& summary);
    bool CheckOneMore(const sCaptureSummary& summary);
    bool CheckAllBirds(const sCaptureSummary& summary);
    bool CheckDragonCrisis();
};
