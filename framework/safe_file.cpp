#include "framework/safe_file.h"

#include "platform/system.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

std::optional<std::vector<uint8_t>> ReadFileUpTo(const char* path, size_t maxBytes)
{
    std::FILE* file = platform::OpenFile(path, "rb");
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t block[4096];
    size_t got = 0;
    while (bytes.size() <= maxBytes &&
           (got = std::fread(block, 1, std::min(sizeof block, maxBytes + 1 - bytes.size()), file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return bytes;
}

namespace
{

constexpr const char* kTemporaryEnd = ".tmp";
// Names a stranger's file took (a process of the same number that died mid-save) are passed over;
// that many in a row means the folder is not what it seems.
constexpr int kNameAttempts = 100;

// A new temporary file beside the target, of a name no file had; null with errno when none could be
// made. The number goes on counting across saves, so a name once passed over stays passed over.
std::FILE* CreateTemporaryFile(const std::string& target, std::string& temporary)
{
    static unsigned s_Made = 0;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt)
    {
        temporary = target + "." + std::to_string(platform::GetProcessId()) + "-" + std::to_string(s_Made++) +
                    kTemporaryEnd;
        if (std::FILE* file = platform::CreateNewFile(temporary.c_str()))
            return file;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

// The whole contents into the file and onto the disk; the file is closed either way.
bool WriteAndClose(std::FILE* file, std::span<const uint8_t> bytes)
{
    const bool written = platform::WriteFile(file, bytes.data(), bytes.size()) && platform::FlushFile(file) &&
                         platform::SyncFile(file);
    const int reason = errno;
    // A close can report a write the buffers held back, so it counts too.
    const bool closed = platform::CloseFile(file);
    if (!written)
        errno = reason;
    return written && closed;
}

bool AllDigits(std::string_view part)
{
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<file>.<process>-<n>.tmp", as CreateTemporaryFile names them.
bool IsTemporaryName(std::string_view name, std::string_view fileName)
{
    const std::string_view end = kTemporaryEnd;
    if (name.size() < fileName.size() + end.size() || !name.starts_with(fileName) || !name.ends_with(end))
        return false;
    const std::string_view middle = name.substr(fileName.size(), name.size() - fileName.size() - end.size());
    const size_t dash = middle.find('-');
    return middle.starts_with('.') && dash != std::string_view::npos && AllDigits(middle.substr(1, dash - 1)) &&
           AllDigits(middle.substr(dash + 1));
}

} // namespace

eReplaceResult ReplaceWholeFile(const char* path, std::span<const uint8_t> bytes)
{
    const std::string target = platform::NativePath(path);
    std::string temporary;
    std::FILE* file = CreateTemporaryFile(target, temporary);
    if (!file)
        return eReplaceResult::NotReplaced;
    if (!WriteAndClose(file, bytes) || !platform::RenameFile(temporary.c_str(), target.c_str()))
    {
        // The reason the write failed, not the removal's.
        const int reason = errno;
        platform::RemoveFile(temporary.c_str());
        errno = reason;
        return eReplaceResult::NotReplaced;
    }
    // The rename is only on the disk once the folder that holds the file is.
    const fs::path folder = fs::path(target).parent_path();
    return platform::SyncFolder(folder.empty() ? "." : folder.c_str()) ? eReplaceResult::Replaced
                                                                         : eReplaceResult::FolderNotSynced;
}

void RemoveAbandonedTemporaryFiles(const char* path)
{
    constexpr auto kAbandonedAfter = std::chrono::hours(1);
    const fs::path target = platform::NativePath(path);
    const std::string fileName = target.filename().string();
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    {
        if (!IsTemporaryName(entry->path().filename().string(), fileName))
            continue;
        std::error_code unknown;
        const fs::file_time_type written = entry->last_write_time(unknown);
        if (!unknown && now - written > kAbandonedAfter)
            platform::RemoveFile(entry->path().c_str());
    }
}
