/*
 * Turns a picture into a PNG without any compressor. The rows become one raw string, which is
 * wrapped in stored deflate blocks and then in a chunk with its length and checksum. The whole
 * file is built in memory before anything is opened.
 */
#include "support/png_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace
{

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0)
{
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
    {
        crc ^= data[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void PutBigEndian(std::string& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(char((v >> shift) & 0xFF));
}

void PutChunk(std::string& out, const char* type, const std::string& body)
{
    // The length counts the body alone, while the checksum covers the type as well.
    PutBigEndian(out, uint32_t(body.size()));
    const std::string typed = std::string(type, 4) + body;
    out += typed;
    PutBigEndian(out, Crc32(reinterpret_cast<const uint8_t*>(typed.data()), typed.size()));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(const std::string& raw)
{
    std::string out = "\x78\x01";
    uint32_t a = 1;
    uint32_t b = 0;
    for (unsigned char c : raw)
    {
        // Adler-32: the single byte 97 gives a = 98 and b = 98, stored as 0x00620062.
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    size_t pos = 0;
    // The body runs at least once, so empty input still gets its final block. 100000 bytes make
    // blocks of 65535 and 34465, since a stored length has 16 bits.
    do
    {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        out.push_back(char(last ? 1 : 0));
        out.push_back(char(n & 0xFF));
        out.push_back(char(n >> 8));
        out.push_back(char(~n & 0xFF));
        out.push_back(char((~n >> 8) & 0xFF));
        out.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    PutBigEndian(out, (b << 16) | a);
    return out;
}

} // namespace

bool WritePng(const char* path, const sGpuPixels& picture)
{
    std::string raw;
    raw.reserve(size_t(picture.height) * (picture.width * 3 + 1));
    for (uint32_t y = 0; y < picture.height; ++y)
    {
        raw.push_back(0); // no filter
        for (uint32_t x = 0; x < picture.width; ++x)
        {
            const uint32_t p = picture.At(x, y);
            raw.push_back(char((p >> 16) & 0xFF));
            raw.push_back(char((p >> 8) & 0xFF));
            raw.push_back(char(p & 0xFF));
        }
    }
    std::string header;
    PutBigEndian(header, picture.width);
    PutBigEndian(header, picture.height);
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    std::string file = "\x89PNG\r\n\x1a\n";
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", StoredZlib(raw));
    PutChunk(file, "IEND", "");
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // The file is closed first, so that happens after a short write too, and a failure while
    // flushing counts.
    return std::fclose(f) == 0 && ok;
}

bool WriteFramePng(const char* name, const sGpuPixels& picture)
{
    const std::filesystem::path folder = std::filesystem::path(DORVEK_RUN_DIR).parent_path() / "frames";
    std::error_code error;
    // An error is not looked at here; if the folder is missing, opening the file fails and the
    // result is false.
    std::filesystem::create_directories(folder, error);
    return WritePng((folder / (std::string(name) + ".png")).string().c_str(), picture);
}
