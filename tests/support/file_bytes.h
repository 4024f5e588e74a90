// Writes a file a test laid out byte by byte, reads a file whole, and lists a folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Throws when the file cannot be written, so a test never goes on reading a
// file that is not what it wrote.
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Throws when the file cannot be opened, so a missing file is not taken for
// an empty one.
std::vector<uint8_t> ReadFileBytes(const std::string& path);

// The names of the entries of the folder, sorted; none when it cannot be read.
std::vector<std::string> FileNamesIn(const std::filesystem::path& folder);
