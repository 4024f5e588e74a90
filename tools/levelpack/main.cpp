// levelpack SOURCE_DIR OUT_DIR
// Writes OUT_DIR/data/levels.dat (every stage of the size table, from
// SOURCE_DIR/levelLL_S.txt) and OUT_DIR/data/bonus1.lvl, bonus2.lvl (from
// SOURCE_DIR/bonus1.txt, bonus2.txt). Nothing is written unless every stage
// parses, passes its checks and fits its size.

#include "game/level_format.h"
#include "tools/levelpack/level_record_writer.h"
#include "tools/levelpack/level_source.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace
{

// Turns text sources into the game's binary files in two phases: first everything is loaded,
// checked and built in memory, then it is written. A single flag gathers failures across the first
// phase, so one run reports the first problem of each bad source instead of stopping at the first
// bad file. The exit code is 2 for wrong usage, 1 for a failed build or write and 0 for success.
constexpr int kBonusLevelCount = 2;

// Leaves record untouched on failure. Load errors already carry name and line, while check errors
// get the path added here.
bool LoadChecked(const std::string& path, sLevelRaw& record)
{
    sLevelSource source;
    std::string error;
    if (!LoadLevelSource(path, source, error))
    {
        std::cerr << "levelpack: " << error << "\n";
        return false;
    }
    error = CheckLevelSource(source);
    if (!error.empty())
    {
        std::cerr << "levelpack: " << path << ": " << error << "\n";
        return false;
    }
    record = std::move(source.record);
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // Binary mode keeps the bytes from newline translation on Windows.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        std::cerr << "levelpack: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: levelpack SOURCE_DIR OUT_DIR\n";
        return 2;
    }
    std::filesystem::path sources = argv[1], data = std::filesystem::path(argv[2]) / "data";

    std::map<std::pair<int, int>, sLevelRaw> stages;
    bool ok = true;
    for (int level = 0; level < kLevelCount; ++level)
        for (int stage = 1; stage <= kMaxStagesPerLevel; ++stage)
        {
            // A size of 0 marks a stage that doesn't exist, so no source is expected. Stages count
            // from 1, table columns from 0.
            if (g_LevelRecordSizes[level][stage - 1] == 0)
                continue;
            char name[32];
            std::snprintf(name, sizeof name, "level%02d_%d.txt", level, stage);
            // The load stands left of && so it still runs after an earlier failure.
            ok = LoadChecked((sources / name).string(), stages[{level, stage}]) && ok;
        }
    std::vector<uint8_t> pack;
    std::string error;
    if (ok && !BuildLevelPack(stages, pack, error))
    {
        std::cerr << "levelpack: " << error << "\n";
        ok = false;
    }
    std::vector<std::vector<uint8_t>> bonusFiles;
    for (int bonus = 1; bonus <= kBonusLevelCount; ++bonus)
    {
        sLevelRaw record;
        ok = LoadChecked((sources / ("bonus" + std::to_string(bonus) + ".txt")).string(), record) && ok;
        // Pushed even after a failed load, keeping bonus N at index N - 1.
        bonusFiles.push_back(BuildSingleLevelFile(record));
    }
    // Last exit before the disk is touched.
    if (!ok)
        return 1;

    std::filesystem::create_directories(data);
    ok = WriteFile(data / "levels.dat", pack);
    for (int bonus = 1; bonus <= kBonusLevelCount; ++bonus)
        ok = WriteFile(data / ("bonus" + std::to_string(bonus) + ".lvl"), bonusFiles[bonus - 1]) && ok;
    return ok ? 0 : 1;
}
