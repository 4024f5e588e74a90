#pragma once
// Writes level records and files exactly as the game's reader (cLevelLoader)
// reads them: the inverse of ParseLevelRecord and of the pack layout.

#include "game/level_raw.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The record's fields, unscrambled and unpadded.
std::vector<uint8_t> SerializeLevelRecord(const sLevelRaw& record);

// Header plus one scrambled record of its natural size.
std::vector<uint8_t> BuildSingleLevelFile(const sLevelRaw& record);

// Header plus every stage of the size table, each record padded with zeros
// to its table size and scrambled from key index 0. stages maps (level,
// stage) to its record and must hold exactly the table's stages. On failure
// (a stage missing or too large for its size) returns false with error set.
bool BuildLevelPack(const std::map<std::pair<int, int>, sLevelRaw>& stages, std::vector<uint8_t>& pack,
                    std::string& error);
