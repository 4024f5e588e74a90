// Fuzz target for the language file reader: every input is written to a file
// and loaded as the language table, which then serves the first lookup the
// game makes.

#include "framework/language.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

std::string g_Path;

void RemoveScratchFile()
{
    std::remove(g_Path.c_str());
}

// The reader takes a path: each fuzzing process writes its inputs to a
// scratch file of its own.
std::string MakeScratchFile()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dorvek_language_fuzz_XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        std::abort();
    close(fd);
    g_Path = pattern;
    std::atexit(RemoveScratchFile);
    return pattern;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = MakeScratchFile();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0)
        std::abort();

    cLanguage table;
    table.Load(path.c_str());
    if (!table.Get("__LANG__"))
        std::abort();
    return 0;
}
