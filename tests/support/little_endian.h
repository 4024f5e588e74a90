// Numbers appended to a byte buffer low byte first, as every file the game
// reads stores them, for tests that lay out such files byte by byte.
#pragma once

#include <cstdint>
#include <vector>

namespace testsupport
{

// The low 16 bits of `v`.
void Put16(std::vector<uint8_t>& bytes, uint32_t v);
void Put32(std::vector<uint8_t>& bytes, uint32_t v);

} // namespace testsupport
