/*
 * Builds TGA and DDS headers field by field in file order, so moving a line moves a field. Nothing
 * is checked, which lets a test describe a broken picture.
 */
#include "support/picture_bytes.h"

#include "support/little_endian.h"

namespace testsupport
{

std::vector<uint8_t> TgaHeader(uint8_t type, uint32_t width, uint32_t height, uint8_t bits, uint8_t descriptor)
{
    // These 12 bytes, two 16-bit sizes and two single bytes make 18.
    std::vector<uint8_t> b{0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Put16(b, width);
    Put16(b, height);
    b.push_back(bits);
    b.push_back(descriptor);
    return b;
}

std::vector<uint8_t> DdsHeader(uint32_t width, uint32_t height, uint32_t formatFlags, uint32_t fourCc,
                               uint32_t alphaMask)
{
    std::vector<uint8_t> b{'D', 'D', 'S', ' '};
    Put32(b, 124);
    Put32(b, 0x1007); // caps, height, width, pixel format
    Put32(b, height);
    Put32(b, width);
    // Up to here 20 bytes; these 56, the 32-byte pixel format and 20 bytes of caps make 128.
    for (int i = 0; i < 14; ++i)
        Put32(b, 0); // pitch, depth, mip count, reserved
    Put32(b, 32);
    Put32(b, formatFlags);
    Put32(b, fourCc);
    const bool rgb = formatFlags & 0x40;
    Put32(b, rgb ? 32 : 0);
    Put32(b, rgb ? 0x00FF0000 : 0);
    Put32(b, rgb ? 0x0000FF00 : 0);
    Put32(b, rgb ? 0x000000FF : 0);
    Put32(b, alphaMask);
    Put32(b, 0x1000);
    for (int i = 0; i < 4; ++i)
        Put32(b, 0);
    return b;
}

uint32_t FourCc(const char* code)
{
    // The code needs at least four characters; "DXT1" gives 0x31545844.
    return uint32_t(code[0]) | uint32_t(code[1]) << 8 | uint32_t(code[2]) << 16 | uint32_t(code[3]) << 24;
}

} // namespace testsupport
