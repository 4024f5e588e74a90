// Level records put together byte by byte for the reader's tests,
// independently of the pack writer, so that a fault shared by reader and
// writer cannot hide.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport
{

class cLevelBytes
{
  public:
    cLevelBytes& U8(uint8_t v);
    cLevelBytes& U32(uint32_t v);
    cLevelBytes& F32(float f);
    cLevelBytes& Text(const std::string& s);
    // A u32 length and the text.
    cLevelBytes& Name(const std::string& s) { return U32(static_cast<uint32_t>(s.size())).Text(s); }
    cLevelBytes& Zeros(size_t n);
    // One 32-byte object record (its two ignored slots hold junk).
    cLevelBytes& Object(float x, float y, float rotation, uint32_t w, uint32_t h, float fps, uint8_t columns,
                        uint8_t rows, uint8_t kind);

    std::vector<uint8_t> bytes;
};

// A record naming its picture and holding nothing else.
std::vector<uint8_t> PlainLevelRecord(const std::string& picture);
// The record XORed with the scramble key from index 0.
std::vector<uint8_t> ScrambledLevelRecord(std::vector<uint8_t> record);
// The magic, then the scrambled record.
std::vector<uint8_t> LevelFile(const std::vector<uint8_t>& record);

} // namespace testsupport
