#pragma once
// A level record as plain values: what the bytes say, before any sprite or
// texture exists. The reader parses into it; the pack writer serialises from
// it; the stage's sprites are built from it.

#include "game/level_format.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sLevelPoint
{
    float x = 0;
    float y = 0;
    bool operator==(const sLevelPoint&) const = default;
};

using sLevelPolygon = std::vector<sLevelPoint>;

// One placed object. The kind byte is kept as stored; ObjectKindFromByte
// (game/object_kind.h) says what the game makes of it.
struct sLevelObject
{
    float x = 0;
    float y = 0;
    float rotation = 0;
    uint32_t frameWidth = 0;  // 0 = the texture's width
    uint32_t frameHeight = 0; // 0 = the texture's height
    float fps = 0;
    uint8_t columns = 0; // 0 = plain picture
    uint8_t rows = 0;
    uint8_t kind = 0;
    std::string textureName;
    bool operator==(const sLevelObject&) const = default;
};

struct sLevelRaw
{
    std::string imageName;
    float timeLimit = 0;
    // Impassable, slow and slower zones; each list holds at most 255 polygons.
    std::array<std::vector<sLevelPolygon>, kLevelZoneListCount> zones;
    std::vector<sLevelObject> objects;
    bool operator==(const sLevelRaw&) const = default;
};

// Parses a descrambled record. Null when a count or a length runs past the
// end, or the picture name cannot have a companion (no '.', or too long).
// Bytes after the last field are ignored.
std::unique_ptr<sLevelRaw> ParseLevelRecord(const uint8_t* bytes, size_t size);

// "x.tga" -> "x_b.tga": "_b" before the last '.'. Empty when the name has no
// '.' or is too long for the companion buffer.
std::string LevelCompanionName(const std::string& pictureName);
