#pragma once
// Every player profile and the program's three options, kept in one save file, "gamedata.dat" in
// the save folder. Both screens read and write the current profile directly and save after a change
// that is to last. It lives with the game because the game records progress in it and the menu,
// which sits above the game, reads and edits it too.

#include <cstdint>
#include <vector>

// One player's record; 328 bytes in the save file, field by field, little-endian.
struct sProfile
{
    uint64_t accountId = 0; // platform account; 0 made without the platform
    char name[11] = {};     // at most 10 bytes, zero-terminated
    uint8_t title = 0;      // 0 "Sir", 1 "Lady"
    uint32_t completedMask[4] = {};     // by difficulty: bit r, region r + 1 completed
    uint8_t perfectStages[4][12] = {};  // bit s - 1: stage s won without losing a life
    uint32_t bestScore[4][12] = {};
    uint32_t totalScore[4] = {};        // sum of the twelve best scores
    uint32_t carriedLives[4] = {};
    uint8_t finalSeen[4] = {};
    uint8_t flags = 0;                  // bit 0: the tutorial was offered
    uint8_t difficulty = 0;
    uint8_t achievements[12] = {};      // 255 unlocked, else progress
    uint8_t padding[2] = {};
};

class cProfileStore
{
  public:
    static constexpr uint32_t kVersion = 12;
    static constexpr uint32_t kRecordSize = 328;

    void Load();
    void Save();
    void Add(const char* name, uint8_t title);

    std::vector<sProfile> profiles;
    uint8_t selected = 0;
    uint8_t effectsVolume = 100;
    uint8_t musicVolume = 60;
    uint8_t fullScreen = 1;
};

extern cProfileStore g_ProfileStore;
// Inside g_ProfileStore.profiles; null until Load has run.
extern sProfile* g_CurrentProfile;
