#pragma once
// Every player profile and the program's three options, kept in one save file, "gamedata.dat" in
// the save folder. Both screens read and write the current profile directly and save after a change
// that is to last. It lives with the game because the game records progress in it and the menu,
// which sits above the game, reads and edits it too.
//
// The save file is outside input: whatever it holds, Load leaves only whole records with names
// that end within their bytes and values inside the ranges the game indexes and counts with.

#include "game/levels.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// One player's record; 328 bytes in the save file, field by field, little-endian.
struct sProfile
{
    uint64_t accountId = 0;            // platform account; 0 made without the platform
    char name[11] = {};                // at most 10 bytes, zero-terminated
    uint8_t title = 0;                 // 0 "Sir", 1 "Lady"
    uint32_t completedMask[4] = {};    // by difficulty: bit r, region r + 1 completed
    uint8_t perfectStages[4][12] = {}; // bit s - 1: stage s won without losing a life
    uint32_t bestScore[4][12] = {};
    uint32_t totalScore[4] = {}; // sum of the twelve best scores
    uint32_t carriedLives[4] = {};
    uint8_t finalSeen[4] = {};
    uint8_t flags = 0; // bit 0: the tutorial was offered
    uint8_t difficulty = 0;
    uint8_t achievements[12] = {}; // 255 unlocked, else progress
    uint8_t padding[2] = {};
};

class cProfileStore
{
  public:
    static constexpr uint32_t kVersion = 12;
    static constexpr uint32_t kRecordSize = 328;
    // The file keeps the count in one byte.
    static constexpr size_t kMaxProfiles = 255;
    static constexpr const char* kFileName = "gamedata.dat";
    // Where a save file of another version or record size, or one cut short, goes before it is
    // replaced.
    static constexpr const char* kKeptAsideName = "gamedata.dat.bak";
    // The longest store: the header, every record and the options.
    static constexpr size_t kMaxFileSize = 13 + kRecordSize * kMaxProfiles;

    // Reads the save file (the save folder's, else the working directory's) and makes the
    // signed-in platform user's profile current, adding and saving one when there is none. From
    // then on the screen fade fades the music in up to the music option kept here.
    void Load();
    // Writes the whole store into the save folder; the file there is replaced only once the new
    // one is complete. Without a save folder nothing is written. False when nothing was written;
    // the first save that fails says so in one line on stderr, later ones say nothing more. A save
    // whose new file is in place is one, even if the folder could not then be synced (said once).
    bool Save();
    // Appends a zeroed profile with the name (cut to 10 bytes) and the title and makes it
    // selected and current. Once the store is full, the last profile is overwritten instead.
    void Add(const char* name, uint8_t title);

    std::vector<sProfile> profiles;
    uint8_t selected = 0;        // the profile added last; not what chooses the current one
    uint8_t effectsVolume = 100; // percent, in steps of 10
    uint8_t musicVolume = 60;    // percent, in steps of 10
    uint8_t fullScreen = 1;

    // The save file's bytes (save_file.cpp). ReadStore takes what a file holds, records and options,
    // into the store, keeping only whole records with their values in range; false, with nothing
    // taken, when the bytes are no store of this version and record size (a file longer than
    // kMaxFileSize is of another version too).
    bool ReadStore(std::span<const uint8_t> bytes);
    // Of bytes ReadStore takes: whether they end before the options that follow the records
    // their count gives.
    static bool IsCutShort(std::span<const uint8_t> bytes);
    std::vector<uint8_t> WriteStore() const;

  private:
    // The save folder's file is of another version or cut short: the next save keeps it aside first.
    bool keepAsideOnSave = false;
    bool saveFailureTold = false;
    bool folderSyncFailureTold = false;
};

extern cProfileStore g_ProfileStore;
// Inside g_ProfileStore.profiles; null until Load has run.
extern sProfile* g_CurrentProfile;

// The name as a profile keeps it: at most 10 bytes, cut before a character that would not fit
// whole, zero-terminated, the rest zeros. A null name is "".
void CopyProfileName(char (&to)[11], const char* name);

// The hall-of-fame total of one difficulty: the sum of its twelve best scores, held at the largest
// number the total keeps rather than wrapped.
uint32_t SumOfBestScores(const uint32_t (&bestScores)[kRegionCount]);
