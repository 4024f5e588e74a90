/*
 * Builds level records by chained appends, each returning the same object, and wraps a finished
 * record as a file. Numbers wider than a byte go through Put32, so they are stored low byte first.
 * LevelFile scrambles the record itself and therefore takes a plain one.
 */
#include "support/level_bytes.h"

#include "game/level_format.h"
#include "support/little_endian.h"

#include <cstring>

namespace testsupport
{

cLevelBytes& cLevelBytes::U8(uint8_t v)
{
    bytes.push_back(v);
    return *this;
}

cLevelBytes& cLevelBytes::U32(uint32_t v)
{
    Put32(bytes, v);
    return *this;
}

cLevelBytes& cLevelBytes::F32(float f)
{
    uint32_t v;
    // Copies the bit pattern without converting the value: 1.0f becomes 0x3F800000.
    std::memcpy(&v, &f, 4);
    return U32(v);
}

cLevelBytes& cLevelBytes::Text(const std::string& s)
{
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
}

cLevelBytes& cLevelBytes::Zeros(size_t n)
{
    bytes.resize(bytes.size() + n, 0);
    return *this;
}

cLevelBytes& cLevelBytes::Object(float x, float y, float rotation, uint32_t w, uint32_t h, float fps,
                                 uint8_t columns, uint8_t rows, uint8_t kind)
{
    // Seven 4-byte values and four single bytes make up the 32 bytes.
    return U32(0xDEADBEEF)
        .F32(x)
        .F32(y)
        .F32(rotation)
        .U32(w)
        .U32(h)
        .F32(fps)
        .U8(columns)
        .U8(rows)
        .U8(kind)
        .U8(0x77);
}

std::vector<uint8_t> PlainLevelRecord(const std::string& picture)
{
    return cLevelBytes().Name(picture).F32(180).U8(0).U8(0).U8(0).U32(0).bytes;
}

std::vector<uint8_t> ScrambledLevelRecord(std::vector<uint8_t> record)
{
    // The key repeats every 16 bytes, so byte 17 uses key byte 1. Being an XOR, a second pass
    // restores the record.
    for (size_t i = 0; i < record.size(); ++i)
        record[i] ^= g_LevelScrambleKey[i % 16];
    return record;
}

std::vector<uint8_t> LevelFile(const std::vector<uint8_t>& record)
{
    // The magic stays unscrambled, and the key starts at the first byte after it.
    std::vector<uint8_t> file(g_LevelMagic.begin(), g_LevelMagic.end());
    std::vector<uint8_t> scrambled = ScrambledLevelRecord(record);
    file.insert(file.end(), scrambled.begin(), scrambled.end());
    return file;
}

} // namespace testsupport
