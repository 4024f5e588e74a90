#pragma once
// Files that keep the player's progress: read with a bound, and replaced whole so that a crash, a
// full disk or a pulled plug in the middle of a write never leaves a file cut short. The old file
// stays until the new one is complete on the disk. Paths may use '\' or '/'.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The file's bytes; nothing when it cannot be opened or read. A file of more than maxBytes gives
// its first maxBytes + 1, so the caller sees it is too long without it being read further.
std::optional<std::vector<uint8_t>> ReadFileUpTo(const char* path, size_t maxBytes);

enum class eReplaceResult
{
    NotReplaced,     // the file at path is as it was; errno says why
    Replaced,        // the new file is in place and on the disk
    FolderNotSynced, // the new file is in place, but its name may not be on the disk yet; errno says why
};

// Writes the bytes to a temporary file of this call's own beside the file, "<path>.<process>-<n>.tmp"
// (created only where no file has that name, so two copies of the game never write into the same
// one), checking every write, the flush and the close; syncs it to the disk, renames it over the file
// and syncs the folder, so the new name is on the disk too. On a failure before the rename the
// temporary file is removed.
eReplaceResult ReplaceWholeFile(const char* path, std::span<const uint8_t> bytes);

// Removes the temporary files beside the file that saves which never finished (a crash, a kill, a
// pulled plug) left behind: those older than an hour. A save in progress, of this process or of
// another copy of the game, takes far less, so its file is never among them.
void RemoveAbandonedTemporaryFiles(const char* path);
