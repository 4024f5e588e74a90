#pragma once
// Files that keep the player's progress: read whole, and replaced whole so
// that a crash, a full disk or a pulled plug in the middle of a write never
// leaves a file cut short. The old file stays until the new one is complete
// on the disk. Paths may use '\' or '/'.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The file's bytes; nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const char* path);

// Writes the bytes to "<path>.tmp" beside the file, checking every write, the
// flush and the close, syncs it to the disk, renames it over the file and syncs
// the folder, so the new name is on the disk too. On a failure before the
// rename the temporary file is removed, the file at path is left as it was,
// errno says why, and the result is false; false after the rename means the
// new file is in place but may not yet be on the disk.
bool ReplaceWholeFile(const char* path, std::span<const uint8_t> bytes);
