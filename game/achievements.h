#pragma once
// The achievement rules. All state lives in the current profile's achievement bytes (255 means
// unlocked); every change is stored, reported to the platform client and saved.

#include "game/capture_summary.h"

#include <cstdint>

class cAchievements
{
  public:
    void SetState(uint8_t index, uint8_t value);
    void Unlock(uint8_t index);
    void OnCapture(const sCaptureSummary& summary);
    void OnStageComplete();
    void ResetStageCounters();
};
