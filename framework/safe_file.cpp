#include "framework/safe_file.h"

#include "platform/system.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

std::optional<std::vector<uint8_t>> ReadWholeFile(const char* path)
{
    std::FILE* file = platform::OpenFile(path, "rb");
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t block[4096];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return bytes;
}

namespace
{

// The whole contents into a new file, on the disk when true is returned.
bool WriteNewFile(const std::string& path, std::span<const uint8_t> bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = written && platform::SyncFile(file);
    // A close can report a write the buffers held back, so it counts too.
    return std::fclose(file) == 0 && written;
}

} // namespace

bool ReplaceWholeFile(const char* path, std::span<const uint8_t> bytes)
{
    const std::string target = platform::NativePath(path);
    const std::string temporary = target + ".tmp";
    if (WriteNewFile(temporary, bytes) && std::rename(temporary.c_str(), target.c_str()) == 0)
    {
        // The rename is only on the disk once the folder that holds the file is.
        const std::filesystem::path folder = std::filesystem::path(target).parent_path();
        return platform::SyncFolder(folder.empty() ? "." : folder.c_str());
    }
    // The reason the write failed, not the removal's.
    const int reason = errno;
    std::remove(temporary.c_str());
    errno = reason;
    return false;
}
