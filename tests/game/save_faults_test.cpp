// The save file under faults: a process killed at any moment of a save leaves the old file or the
// new one, whole; a save folder that cannot be written (read-only, full, gone) keeps the old file
// whole while the game plays on, and the player is told once; a folder that cannot be synced after
// the new file is in place, and an old file that cannot be kept aside, are told as what they are.

#include "framework/safe_file.h"
#include "framework/save_folder.h"
#include "platform/system.h"
#include "game/profile_store.h"
#include "support/environment_variable.h"
#include "support/file_bytes.h"
#include "support/file_calls.h"
#include "support/file_size_limit.h"
#include "support/game_world.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// The store the k-th save writes. Its length and every record change with k, so a file that mixed
// two saves or stopped short is none of them. Its first profile has no account, so a Load without
// the platform chooses it and writes nothing; its totals are the sums of its bests, which Load
// keeps as they are.
cProfileStore StoreOfSave(uint32_t k)
{
    cProfileStore store;
    store.profiles.resize(1 + k % 5);
    for (size_t i = 0; i < store.profiles.size(); ++i)
    {
        sProfile& profile = store.profiles[i];
        profile.accountId = i;
        std::snprintf(profile.name, sizeof profile.name, "Save %u", k % 100000);
        for (int d = 0; d < 4; ++d)
        {
            for (int level = 0; level < kRegionCount; ++level)
                profile.bestScore[d][level] = k * 1000 + uint32_t(i * 48 + d * 12 + level);
            profile.totalScore[d] = SumOfBestScores(profile.bestScore[d]);
            profile.carriedLives[d] = 1 + (k + d) % 9;
        }
    }
    store.musicVolume = uint8_t(k % 11 * 10);
    return store;
}

std::vector<uint8_t> BytesOfSave(uint32_t k)
{
    return StoreOfSave(k).WriteStore();
}

// Saves the stores of saves first, first + 1, ... until it is killed, writing the number of each
// finished save to `done`. Runs in a child process.
[[noreturn]] void SaveUntilKilled(uint32_t first, int done)
{
    for (uint32_t k = first;; ++k)
    {
        g_ProfileStore = StoreOfSave(k);
        if (!g_ProfileStore.Save() || write(done, &k, sizeof k) != sizeof k)
            _exit(1);
    }
}

class SaveFaultsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::strcpy(g_SaveFolder, folder.c_str());
        g_ProfileStore = cProfileStore();
        g_CurrentProfile = nullptr;
    }
    void TearDown() override
    {
        g_SaveFolder[0] = '\0';
        g_ProfileStore = cProfileStore();
        g_CurrentProfile = nullptr;
    }

    std::string SavePath() const { return (folder / "gamedata.dat").string(); }
    std::vector<uint8_t> FileBytes() const
    {
        return ReadFileUpTo(SavePath().c_str(), cProfileStore::kMaxFileSize).value_or(std::vector<uint8_t>{});
    }

    cTempFolder temp{"save_faults"};
    // A folder below the temporary one, so the temporary one can be opened to other users.
    fs::path folder = temp.Path() / "Dorvek";
};

// --- Killed while saving --------------------------------------------------

TEST_F(SaveFaultsTest, AProcessKilledWhileSavingLeavesTheOldFileOrTheNewOneWhole)
{
    fs::create_directory(folder);
    // How long a save takes here: the kills fall anywhere within the next few saves.
    const auto started = std::chrono::steady_clock::now();
    constexpr int kTimedSaves = 20;
    for (uint32_t k = 1; k <= kTimedSaves; ++k)
    {
        g_ProfileStore = StoreOfSave(k);
        ASSERT_TRUE(g_ProfileStore.Save());
    }
    const auto saveTime = (std::chrono::steady_clock::now() - started) / kTimedSaves;
    const int64_t killWindow =
        std::max<int64_t>(3 * std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count(), 50);

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int64_t> delay(0, killWindow);
    uint32_t onDisk = kTimedSaves;
    int kills = 0, oldFiles = 0, newFiles = 0, temporaryFilesLeft = 0;
    size_t namesBefore = FileNamesIn(folder).size();
    constexpr int kKills = 240;
    for (; kills < kKills; ++kills)
    {
        SCOPED_TRACE(testing::Message() << "kill " << kills + 1);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
        {
            close(pipeEnds[0]);
            SaveUntilKilled(onDisk + 1, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Once the first save is done the child is saving, one save after another.
        uint32_t finished = 0;
        const bool saving = read(pipeEnds[0], &finished, sizeof finished) == sizeof finished;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        for (uint32_t k; read(pipeEnds[0], &k, sizeof k) == sizeof k;)
            finished = k;
        close(pipeEnds[0]);
        ASSERT_TRUE(saving && WIFSIGNALED(status)) << "the saving process stopped on its own";

        // The save under way when the kill came either had replaced the file or had not.
        const std::vector<uint8_t> file = FileBytes();
        if (file == BytesOfSave(finished))
            ++oldFiles;
        else if (file == BytesOfSave(finished + 1))
            ++newFiles, ++finished;
        else
            FAIL() << "the file is neither save " << finished << " nor the next one (" << file.size() << " bytes)";
        onDisk = finished;
        // Each saving process names its temporary files for itself, so those left pile up here.
        const size_t names = FileNamesIn(folder).size();
        temporaryFilesLeft += names > namesBefore;
        namesBefore = names;

        g_ProfileStore = cProfileStore();
        g_ProfileStore.Load();
        ASSERT_EQ(g_ProfileStore.WriteStore(), file) << "the game's reader takes the file as it is";
    }
    std::printf("%d kills, a save every %lld us: %d found the save before, %d the one under way; "
                "%d left a temporary file\n",
                kills, static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count()),
                oldFiles, newFiles, temporaryFilesLeft);
    // Otherwise the kills never fell inside a save and proved nothing.
    EXPECT_GT(temporaryFilesLeft, 0);
}

// --- A save folder that cannot be written -----------------------------------

// The save folder read-only for this process until the object goes. A process running as root
// writes whatever a folder's mode says, so meanwhile it takes an ordinary user's identity.
class cReadOnlyFolder
{
  public:
    cReadOnlyFolder(const fs::path& folder) : folder(folder)
    {
        fs::permissions(folder.parent_path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        if (geteuid() == 0)
            asRoot = seteuid(kNobody) == 0;
    }
    ~cReadOnlyFolder()
    {
        if (asRoot && seteuid(0) != 0)
            std::abort();
        fs::permissions(folder, fs::perms::owner_all);
    }
    cReadOnlyFolder(const cReadOnlyFolder&) = delete;
    cReadOnlyFolder& operator=(const cReadOnlyFolder&) = delete;

  private:
    static constexpr uid_t kNobody = 65534;
    fs::path folder;
    bool asRoot = false;
};

TEST_F(SaveFaultsTest, AFolderThatCannotBeWrittenKeepsTheOldFileWhileTheGamePlaysOnAndSaysSoOnce)
{
    struct sCase
    {
        const char* what;
        const char* reason; // what the line on stderr gives as the cause
        // Made again before each save, while the stage is started with the folder as it was.
        std::function<std::shared_ptr<void>(const fs::path&)> fault;
    };
    const std::vector<sCase> cases = {
        {"read-only", "Permission denied",
         [](const fs::path& folder) { return std::make_shared<cReadOnlyFolder>(folder); }},
        // Room for the old file of one profile but not for a save of two.
        {"full", "File too large", [](const fs::path&) { return std::make_shared<cFileSizeLimit>(500); }},
        {"gone", "No such file or directory",
         [](const fs::path& folder) {
             fs::remove_all(folder);
             return nullptr;
         }},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::create_directory(folder);
        cGameWorld world;
        ASSERT_TRUE(world.IsReady());
        cGame& game = world.Game();
        ASSERT_TRUE(g_ProfileStore.Save());
        const std::vector<uint8_t> old = FileBytes();
        g_ProfileStore.Add("Second", 1);

        testing::internal::CaptureStderr();
        // Two regions won, each saved at its end.
        for (uint8_t level : {1, 2})
        {
            EXPECT_TRUE(game.StartLevel(level, 1));
            const std::shared_ptr<void> fault = c.fault(folder);
            game.CompleteStage();
            EXPECT_EQ(game.modal, 1) << "the win screen is open over the field";
        }
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find(SavePath()), std::string::npos) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;

        EXPECT_EQ(g_CurrentProfile->completedMask[0], 3u) << "the progress stays in memory";
        if (fs::exists(folder))
            EXPECT_EQ(FileBytes(), old);
        else
            EXPECT_STREQ(c.what, "gone") << "the save folder is not made again";
        if (fs::exists(folder))
        {
            EXPECT_EQ(FileNamesIn(folder), std::vector<std::string>{"gamedata.dat"}) << "no temporary file is left";
        }
        fs::remove_all(folder);
    }
}

TEST_F(SaveFaultsTest, AFolderNotSyncedAfterTheNewFileIsInPlaceIsASaveAndIsToldAsWhatItIs)
{
    fs::create_directory(folder);
    g_ProfileStore = StoreOfSave(1);
    ASSERT_TRUE(g_ProfileStore.Save());
    g_ProfileStore = StoreOfSave(2);

    testing::internal::CaptureStderr();
    {
        cFileCalls calls;
        calls.Fail(platform::eFileCall::SyncFolder, EIO);
        EXPECT_TRUE(g_ProfileStore.Save());
        EXPECT_TRUE(g_ProfileStore.Save());
    }
    const std::string afterSyncs = testing::internal::GetCapturedStderr();
    EXPECT_EQ(FileBytes(), BytesOfSave(2));
    EXPECT_EQ(std::count(afterSyncs.begin(), afterSyncs.end(), '\n'), 1) << afterSyncs;
    EXPECT_NE(afterSyncs.find("synced"), std::string::npos) << afterSyncs;
    EXPECT_NE(afterSyncs.find(std::strerror(EIO)), std::string::npos) << afterSyncs;
    EXPECT_EQ(afterSyncs.find("Could not save"), std::string::npos) << afterSyncs;

    // The failure's own line is still to come when a save fails.
    g_ProfileStore = StoreOfSave(3);
    testing::internal::CaptureStderr();
    {
        cFileSizeLimit fullDisk(100);
        EXPECT_FALSE(g_ProfileStore.Save());
    }
    const std::string afterFailure = testing::internal::GetCapturedStderr();
    EXPECT_NE(afterFailure.find("Could not save the progress to " + SavePath()), std::string::npos) << afterFailure;
    EXPECT_EQ(FileBytes(), BytesOfSave(2));
}

TEST_F(SaveFaultsTest, AnOldFileThatCannotBeKeptAsideIsNotReplacedAndTheLineGivesTheCopysReason)
{
    fs::create_directory(folder);
    std::vector<uint8_t> old = BytesOfSave(1);
    old[0] = 11; // another version
    WriteFileBytes(SavePath(), old);
    // Where the copy goes, a folder with something in it.
    const fs::path keptAside = folder / "gamedata.dat.bak";
    fs::create_directories(keptAside / "inside");
    std::error_code copyFailure;
    fs::copy_file(SavePath(), keptAside, fs::copy_options::overwrite_existing, copyFailure);
    ASSERT_TRUE(copyFailure);

    testing::internal::CaptureStderr();
    errno = ENOENT;
    g_ProfileStore.Load();
    EXPECT_FALSE(g_ProfileStore.Save());
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find(SavePath()), std::string::npos) << told;
    EXPECT_NE(told.find("gamedata.dat.bak: " + copyFailure.message()), std::string::npos) << told;
    EXPECT_EQ(FileBytes(), old) << "the old file is not replaced before it is kept";

    // Every save tries again; once the copy can be made the game saves.
    fs::remove_all(keptAside);
    EXPECT_TRUE(g_ProfileStore.Save());
    EXPECT_EQ(ReadFileBytes(keptAside.string()), old);
    EXPECT_EQ(FileBytes(), g_ProfileStore.WriteStore());
}

TEST_F(SaveFaultsTest, AFolderThatCannotBeMadeAtStartIsToldOnceByTheShellAndNothingIsSaved)
{
    static int boxes = 0;
    platform::SetErrorBoxHook([](const char*, const char*) { ++boxes; });
    cEnvironmentVariable dataFolder("APPDATA", "/proc/dorvek-cannot-be-here");
    cGameWorld world;
    ASSERT_TRUE(world.IsReady());
    testing::internal::CaptureStderr();
    MakeSaveFolder();
    for (uint8_t level : {1, 2})
    {
        EXPECT_TRUE(world.Game().StartLevel(level, 1));
        world.Game().CompleteStage();
    }
    const std::string told = testing::internal::GetCapturedStderr();
    platform::SetErrorBoxHook(nullptr);
    EXPECT_EQ(boxes, 1);
    EXPECT_NE(told.find("Your progress will not be saved!"), std::string::npos) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_EQ(g_CurrentProfile->completedMask[0], 3u);
    EXPECT_FALSE(fs::exists("gamedata.dat")) << "nor in the working folder";
}

} // namespace
