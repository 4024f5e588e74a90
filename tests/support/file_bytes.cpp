/*
 * Moves whole files between disk and memory in binary mode, so no byte is translated, and turns
 * stream failures into exceptions, while a folder that cannot be opened gives an empty list.
 */
#include "support/file_bytes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open shows here too, since writing to an unopened stream fails.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FileNamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    // The order of directory entries is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}
