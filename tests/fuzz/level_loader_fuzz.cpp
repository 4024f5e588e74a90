// Fuzz target for the level reader: every input is read the ways the game
// reads level files. As a single level file; and as the pack, once as it
// stands (almost always the wrong length) and once cut or padded to the
// pack's length, with the stage picked by the input's last byte (including
// levels and stages outside the table). What loads must have a time limit the
// stage clock can run. Seeded with the files the build writes.

#include "game/level_loader.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{

std::filesystem::path g_ScratchFolder;

void RemoveScratchFolder()
{
    std::filesystem::remove_all(g_ScratchFolder);
}

// Each fuzzing process reads and writes in a scratch folder of its own (the
// pack is named relative to the working folder). Corpus and artifact paths
// given to the fuzzer must therefore be absolute.
bool EnterScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dorvek_level_fuzz_XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    g_ScratchFolder = pattern;
    std::filesystem::current_path(g_ScratchFolder);
    std::filesystem::create_directory("data");
    std::atexit(RemoveScratchFolder);
    return true;
}

void Write(const char* path, const uint8_t* data, size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
}

// What loads has a clock the stage can run and show.
void Check(const std::unique_ptr<sLevelRaw>& raw)
{
    if (raw && !IsLevelTimeLimit(raw->timeLimit))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = EnterScratchFolder();
    (void)ready;
    cLevelLoader loader;

    Write("data/fuzz.lvl", data, size);
    Check(loader.LoadRaw("data/fuzz.lvl"));

    uint8_t pick = size ? data[size - 1] : 0;
    char path[32];
    std::snprintf(path, sizeof path, "data/level%.2d_%d.lvl", pick % (kLevelCount + 1), pick / 16 % 5);
    Write("data/levels.dat", data, size);
    Check(loader.LoadRaw(path));

    std::vector<uint8_t> pack(data, data + size);
    pack.resize(kLevelPackSize, 0);
    Write("data/levels.dat", pack.data(), pack.size());
    Check(loader.LoadRaw(path));
    return 0;
}
