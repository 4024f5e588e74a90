// The whole program, from its shell's start-up to its exit, played by a seeded player
// (tests/support/soak_player: most stages played to win, the others at random) at uneven frame
// times, headless, in a save folder of the test's own. The save folder starts, by the seed, either
// empty (a new player: the tutorial question, the story, region 1) or with a game played before:
// on Easy every region but the last completed, so a run can go on to the final win, the ending,
// the high scores after it and the difficulty screen; on Normal the first four; on Hard nothing;
// on Impossible everything. Afterwards the program has ended with 0, shown no error box, and its
// save file reads back as the store it held: the progress played before, with what the player saw
// made on top (regions completed, best scores and totals, perfect stages only where a stage was
// won, the lives a first completion or a new game carries, the final win seen, the power-ups
// counted and no achievement's progress lost). Under the sanitizers (.ci/sanitize) any memory
// fault, leak or undefined behaviour on the way fails the run.
//
// The run is two minutes of game time from a fixed seed. .ci/soak runs a long one:
// DORVEK_SOAK_SEED and DORVEK_SOAK_MINUTES choose the seed and the game time, DORVEK_SOAK_FRAMES
// another folder for the frames. What the player saw, and the program's peak resident memory after
// its first stage and at the end, are printed; frames of the way are written as build/soak/*.png.
#include "support/file_bytes.h"
#include "support/soak_player.h"
#include "support/temp_folder.h"

#include "framework/app.h"
#include "game/achievements.h"
#include "framework/random.h"
#include "frontend/program.h"
#include "game/difficulty.h"
#include "game/levels.h"
#include "game/profile_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace
{

constexpr uint32_t kDefaultSeed = 20261219;
constexpr double kDefaultMinutes = 2;

uint32_t s_Seed = kDefaultSeed;
IApplication* (*s_CreateScreens)() = nullptr;
std::vector<std::string> s_ErrorBoxes;

double MinutesToPlay()
{
    const char* minutes = std::getenv("DORVEK_SOAK_MINUTES");
    return minutes ? std::strtod(minutes, nullptr) : kDefaultMinutes;
}

// build/soak unless DORVEK_SOAK_FRAMES names another folder (two runs side by side).
std::filesystem::path FramesFolder()
{
    const char* folder = std::getenv("DORVEK_SOAK_FRAMES");
    return folder ? std::filesystem::path(folder) : std::filesystem::path(DORVEK_RUN_DIR).parent_path() / "soak";
}

uint32_t SeedToPlay()
{
    const char* seed = std::getenv("DORVEK_SOAK_SEED");
    return seed ? uint32_t(std::strtoul(seed, nullptr, 10)) : kDefaultSeed;
}

// The program seeds the game's random numbers from the wall clock; the run replays from its seed.
IApplication* CreateSeededScreens()
{
    SeedRand(s_Seed);
    return s_CreateScreens();
}

void RecordErrorBox(const char* caption, const char* text)
{
    s_ErrorBoxes.push_back(std::string(caption) + " " + text);
}

// A profile made without the platform that has played before: on Easy every region but the last
// completed (the final win is still to come), on Normal the first four, on Hard none, on Impossible
// all of them and the ending seen; modest scores, a few perfect stages, lives to carry, the tutorial
// offered.
sProfile PlayedBefore()
{
    sProfile profile;
    const uint32_t completed[kDifficultyCount] = {(1u << (kRegionCount - 1)) - 1, 0xF, 0,
                                                  (1u << kRegionCount) - 1};
    for (int d = 0; d < kDifficultyCount; ++d)
    {
        profile.completedMask[d] = completed[d];
        for (int r = 0; r < kRegionCount; ++r)
            if (completed[d] >> r & 1)
            {
                profile.bestScore[d][r] = 2000u + 500u * uint32_t(r);
                profile.perfectStages[d][r] = r % 3 == 0 ? 1 : 0;
            }
        profile.totalScore[d] = SumOfBestScores(profile.bestScore[d]);
        profile.carriedLives[d] = 5;
    }
    profile.finalSeen[eDifficulty_Impossible] = 1;
    profile.flags = 1;
    profile.achievements[eAchievement_DragonMaster] = 40;
    profile.achievements[eAchievement_Collector] = 20;
    profile.achievements[eAchievement_ZooMaster] = 1u << 1;
    profile.achievements[eAchievement_TripleX] = kAchievementUnlocked;
    return profile;
}

// One run in three starts as a new player, with no save file.
bool StartsFresh(uint32_t seed)
{
    return seed % 3 == 0;
}

void WriteSaveFile(const std::filesystem::path& folder, const sProfile& profile)
{
    cProfileStore store;
    store.profiles.push_back(profile);
    const std::vector<uint8_t> bytes = store.WriteStore();
    std::filesystem::create_directories(folder);
    std::ofstream((folder / cProfileStore::kFileName).string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// No achievement's progress is lost: what was unlocked stays so, the zoo keeps its kinds, the
// monsters caught only grow, and the power-ups collected are the ones the player saw on top of the
// count before (an achievement once a hundred are reached). The two earned by the progress itself
// are unlocked only when it is there.
void ExpectAchievementsKept(const sProfile& before, const sProfile& after, const sSoakRecord& seen)
{
    for (size_t i = 0; i < std::size(before.achievements); ++i)
    {
        if (before.achievements[i] == kAchievementUnlocked)
        {
            EXPECT_EQ(after.achievements[i], kAchievementUnlocked) << "achievement " << i;
        }
    }
    const uint8_t zoo = before.achievements[eAchievement_ZooMaster];
    EXPECT_EQ(after.achievements[eAchievement_ZooMaster] & zoo, zoo) << "kinds caught before";
    EXPECT_GE(after.achievements[eAchievement_DragonMaster], before.achievements[eAchievement_DragonMaster]);
    const uint32_t collected = before.achievements[eAchievement_Collector] + seen.powerUpsCollected;
    EXPECT_EQ(after.achievements[eAchievement_Collector],
              collected >= 100 ? kAchievementUnlocked : uint8_t(std::min<uint32_t>(collected, 254)));
    if (after.achievements[eAchievement_MissionImpossible] == kAchievementUnlocked)
    {
        EXPECT_EQ(after.completedMask[eDifficulty_Impossible], (1u << kRegionCount) - 1);
    }
}

} // namespace

TEST(Soak, APlayerPlaysTheWholeProgramAndItsSaveFileKeepsTheProgress)
{
    s_Seed = SeedToPlay();
    const double minutes = MinutesToPlay();
    std::cout << "soak: seed " << s_Seed << ", " << minutes << " minutes of game time" << std::endl;

    const cTempFolder appData("dorvek_soak");
    setenv("APPDATA", appData.Path().c_str(), 1);
    const bool fresh = StartsFresh(s_Seed);
    const sProfile before = fresh ? sProfile{} : PlayedBefore();
    std::cout << "soak: " << (fresh ? "a new player" : "a game played before") << std::endl;
    if (!fresh)
        WriteSaveFile(appData.Path() / "Dorvek", before);
    ASSERT_EQ(chdir(DORVEK_RUN_DIR), 0);
    platform::SetErrorBoxHook(RecordErrorBox);

    sAppHooks hooks = ProgramHooks();
    s_CreateScreens = hooks.createScreens;
    hooks.createScreens = CreateSeededScreens;
    int exitCode = -1;
    sSoakRecord seen;
    {
        cSoakPlayer player(s_Seed, minutes * 60, FramesFolder());
        exitCode = AppMain(hooks);
        seen = player.Record();
        std::cout << "soak: " << player.Summary() << std::endl;
    }
    platform::SetErrorBoxHook(nullptr);

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(s_ErrorBoxes.empty()) << s_ErrorBoxes.front();
    EXPECT_GE(seen.simulatedSeconds, minutes * 60);
    EXPECT_TRUE(seen.quitThroughMenu) << "the player did not find its way to the exit";
    EXPECT_GT(seen.stagesStarted, 0u) << "the player never got into play";

    // The save file is the store the program held at its end.
    const std::vector<uint8_t> file = ReadFileBytes((appData.Path() / "Dorvek" / cProfileStore::kFileName).string());
    cProfileStore saved;
    ASSERT_TRUE(saved.ReadStore(file));
    // The boss's egg count belongs to the stage being played: it is saved with the stage's end and
    // set back to 0 at the next start, so a stage left by the pause screen leaves the file's count
    // behind the one held. Everything else the program held is in the file.
    cProfileStore heldStore = g_ProfileStore;
    ASSERT_EQ(heldStore.profiles.size(), saved.profiles.size());
    for (size_t i = 0; i < saved.profiles.size(); ++i)
        heldStore.profiles[i].achievements[eAchievement_DragonCrisis] =
            saved.profiles[i].achievements[eAchievement_DragonCrisis];
    const std::vector<uint8_t> held = heldStore.WriteStore();
    const auto differ = std::mismatch(file.begin(), file.end(), held.begin(), held.end());
    EXPECT_TRUE(differ.first == file.end() && differ.second == held.end())
        << "the save file differs from the store held from byte " << differ.first - file.begin() << " of "
        << file.size() << " (the store holds " << held.size() << ")";
    ASSERT_EQ(saved.profiles.size(), 1u);

    // What the profile holds is what it held before, with what the player made on top.
    const sProfile& profile = saved.profiles[0];
    for (int d = 0; d < kDifficultyCount; ++d)
    {
        uint32_t completed = before.completedMask[d];
        for (int r = 0; r < kRegionCount; ++r)
        {
            completed |= uint32_t(seen.regionCompleted[d][r]) << r;
            EXPECT_EQ(profile.bestScore[d][r], std::max(before.bestScore[d][r], seen.bestScoreSeen[d][r]))
                << "difficulty " << d << " region " << r + 1;
            EXPECT_EQ(profile.perfectStages[d][r] & ~(before.perfectStages[d][r] | seen.stagesWonMask[d][r]), 0u)
                << "a stage marked perfect that was never won, difficulty " << d << " region " << r + 1;
        }
        EXPECT_EQ(profile.completedMask[d], completed) << "difficulty " << d;
        EXPECT_EQ(profile.totalScore[d], SumOfBestScores(profile.bestScore[d])) << "difficulty " << d;
        // A new player's profile carries none until a new game; the reader holds it to one.
        const uint32_t carried = std::max<uint32_t>(
            1, seen.carriedLivesSeen[d] >= 0 ? uint32_t(seen.carriedLivesSeen[d]) : before.carriedLives[d]);
        EXPECT_EQ(profile.carriedLives[d], carried) << "difficulty " << d;
        EXPECT_EQ(profile.finalSeen[d], uint8_t(before.finalSeen[d] || seen.finalWins[d] > 0))
            << "difficulty " << d;
    }
    ExpectAchievementsKept(before, profile, seen);
}
