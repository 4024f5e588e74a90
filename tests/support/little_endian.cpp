/*
 * Appends integers low byte first: Put32 of 0x11223344 adds 44 33 22 11.
 */
#include "support/little_endian.h"

namespace testsupport
{

void Put16(std::vector<uint8_t>& bytes, uint32_t v)
{
    bytes.push_back(uint8_t(v));
    bytes.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& bytes, uint32_t v)
{
    Put16(bytes, v & 0xFFFF);
    Put16(bytes, v >> 16);
}

} // namespace testsupport
