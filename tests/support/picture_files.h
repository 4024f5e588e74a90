// Small picture files for tests of the texture loading: the layouts our own content uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// 32-bit TGA, top-left origin, 8 alpha bits; texels 0xAARRGGBB, top row first.
bool WriteTgaFile(const std::string& path, uint32_t width, uint32_t height, const std::vector<uint32_t>& texels);
// Uncompressed A8R8G8B8 DDS.
bool WriteDdsFile(const std::string& path, uint32_t width, uint32_t height, const std::vector<uint32_t>& texels);

}  // namespace testsupport
