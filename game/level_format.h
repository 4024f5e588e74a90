#pragma once
// The level file format, shared by the game's reader and the pack writer
// (tools/levelpack), so the two can never disagree on a byte.
//
// A level file is an 11-byte magic followed by scrambled records. The pack
// "data/levels.dat" holds every tutorial and region stage back to back in the
// order of g_LevelRecordSizes (level-major, stage-minor, zeros skipped), with
// no index: the sizes below are the only way to find a record. A single level
// file (the bonus levels) holds one record running to the end of the file.
//
// Record, little-endian, after descrambling:
//   u32 N, N bytes picture name (no terminator), f32 time limit (IsLevelTimeLimit),
//   three zone lists (u8 P, then P times: u32 M, M times f32 x, f32 y),
//   u32 K, K object records of kLevelObjectRecordSize bytes,
//   K times: u32 L, L bytes texture name (no terminator).
// Bytes after the last field are allowed: the pack pads every record to its
// table size.

#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::array<uint8_t, 11> g_LevelMagic = {'D', 'O', 'R', 'V', 'E', 'K', '_', 'L', 'V', 'L', 0};
constexpr size_t kLevelHeaderSize = g_LevelMagic.size();

// Every record byte i (counted from the record's own first byte) is stored
// XORed with key byte i mod 16. XOR is its own inverse, so scrambling and
// descrambling are the same walk.
constexpr std::array<uint8_t, 16> g_LevelScrambleKey = {0x5A, 0xC3, 0x17, 0x9E, 0x2B, 0xF0, 0x64, 0x8D,
                                                        0x31, 0xA7, 0x4E, 0xD9, 0x06, 0x7B, 0xE2, 0x95};

inline void ScrambleLevelBytes(uint8_t* bytes, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        bytes[i] ^= g_LevelScrambleKey[i % g_LevelScrambleKey.size()];
}

constexpr int kLevelCount = 13; // 0 is the tutorial, 1-12 the regions
constexpr int kMaxStagesPerLevel = 3;

// Record size of every stage of the pack; 0 where the stage does not exist.
constexpr uint32_t g_LevelRecordSizes[kLevelCount][kMaxStagesPerLevel] = {
    {266, 0, 0},        {288, 0, 0},       {848, 0, 0},     {728, 0, 0},    {1013, 0, 0},
    {1379, 1205, 0},    {1103, 1483, 0},   {1310, 1262, 0}, {653, 1310, 0}, {1100, 776, 1734},
    {1747, 1431, 1188}, {1155, 650, 2185}, {5611, 0, 0},
};

constexpr uint32_t LevelPackRecordsSize()
{
    uint32_t total = 0;
    for (const auto& row : g_LevelRecordSizes)
        for (uint32_t size : row)
            total += size;
    return total;
}

constexpr uint32_t kLevelPackSize = kLevelHeaderSize + LevelPackRecordsSize();

// Offset in the pack of the record of a level (0-12) and stage (1-3).
constexpr uint32_t LevelRecordOffset(int level, int stage)
{
    uint32_t offset = kLevelHeaderSize;
    for (int l = 0; l < kLevelCount; ++l)
        for (int s = 1; s <= kMaxStagesPerLevel; ++s)
        {
            if (l == level && s == stage)
                return offset;
            offset += g_LevelRecordSizes[l][s - 1];
        }
    return offset;
}

// A stage's clock in seconds lies above 0 and below 100 minutes: it runs down from the first frame,
// the HUD shows it as "mm:ss" with two digits of minutes, and in single precision a frame's delta
// still wears it down. Anything else (no number, endless, 0 or less, larger) is a damaged record.
constexpr float kLevelMaxTimeLimit = 6000.0f;
inline bool IsLevelTimeLimit(float seconds)
{
    return seconds > 0 && seconds < kLevelMaxTimeLimit;
}

constexpr int kLevelZoneListCount = 3; // impassable, slow (x0.7), slower (x0.5)

// One placed object: 32 bytes, field offsets from the record's start.
constexpr size_t kLevelObjectRecordSize = 32;
constexpr size_t kLevelObjectX = 4;
constexpr size_t kLevelObjectY = 8;
constexpr size_t kLevelObjectRotation = 12;
constexpr size_t kLevelObjectFrameWidth = 16;
constexpr size_t kLevelObjectFrameHeight = 20;
constexpr size_t kLevelObjectFps = 24;
constexpr size_t kLevelObjectColumns = 28;
constexpr size_t kLevelObjectRows = 29;
constexpr size_t kLevelObjectKind = 30;

// The companion picture's name is built in a buffer of this many characters,
// its terminator included, so a picture name may hold at most 125 characters.
constexpr size_t kLevelCompanionNameBuffer = 128;
constexpr size_t kLevelMaxPictureName = kLevelCompanionNameBuffer - 3;

static_assert(LevelPackRecordsSize() == 30425);
static_assert(LevelRecordOffset(9, 3) == 14735);
static_assert(LevelRecordOffset(12, 1) == 24825);
