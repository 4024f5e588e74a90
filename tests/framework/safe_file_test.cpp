// Files replaced whole: the order of the steps that put the new file on the disk before its name,
// what a failure at each step leaves, two writers at once, a bounded read, and the temporary files
// that saves which never finished leave behind.

#include "framework/safe_file.h"

#include "support/file_bytes.h"
#include "support/file_calls.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using platform::eFileCall;

// Gives a test its own folder, so that listing the folder shows precisely what a save left there.
// The tests run ReplaceWholeFile while a cFileCalls records its calls, fails one of them or runs
// code just before one, then compare the bytes and names on the disk with the recorded calls.
class SafeFileTest : public ::testing::Test
{
  protected:
    std::string Target() const { return (temp.Path() / "gamedata.dat").string(); }

    cTempFolder temp{"safe_file"};
    // The two contents differ in length as well as in value: 200 new bytes written over the 300
    // old ones in place would leave a tail of 100 that the comparison catches.
    const std::vector<uint8_t> oldBytes = std::vector<uint8_t>(300, 0x0D);
    const std::vector<uint8_t> newBytes = std::vector<uint8_t>(200, 0x4E);
};

// Runs the same save once per row with a different call failing, and checks four things: the
// result, the calls made, errno and what is left in the folder.
TEST_F(SafeFileTest, TheNewFileIsOnTheDiskBeforeItsNameAndAFailedStepLeavesTheOldFile)
{
    struct sCase
    {
        const char* what;
        eFileCall failing;
        // Zero means that nothing is made to fail, and `failing` is then not used.
        int error;
        std::vector<std::string> steps;
        eReplaceResult result;
    };
    // Flush has to precede sync, which covers only what has already left the program's own buffer.
    // The folder is synced last because the rename is a change to the folder, not to the file's
    // contents.
    const std::vector<std::string> whole = {"create", "write", "flush", "sync", "close", "rename", "sync folder"};
    const std::vector<sCase> cases = {
        {"no failure", eFileCall::Remove, 0, whole, eReplaceResult::Replaced},
        {"create", eFileCall::Create, EACCES, {"create"}, eReplaceResult::NotReplaced},
        {"write", eFileCall::Write, ENOSPC, {"create", "write", "close", "remove"}, eReplaceResult::NotReplaced},
        {"flush", eFileCall::Flush, EFBIG, {"create", "write", "flush", "close", "remove"},
         eReplaceResult::NotReplaced},
        {"sync", eFileCall::Sync, EIO, {"create", "write", "flush", "sync", "close", "remove"},
         eReplaceResult::NotReplaced},
        {"close", eFileCall::Close, EDQUOT, {"create", "write", "flush", "sync", "close", "remove"},
         eReplaceResult::NotReplaced},
        {"rename", eFileCall::Rename, EXDEV, {"create", "write", "flush", "sync", "close", "rename", "remove"},
         eReplaceResult::NotReplaced},
        {"sync folder", eFileCall::SyncFolder, EIO, whole, eReplaceResult::FolderNotSynced},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Written again for each row, since a row that succeeds leaves the new bytes in the
        // target.
        WriteFileBytes(Target(), oldBytes);
        eReplaceResult result;
        std::vector<cFileCalls::sCall> calls;
        std::vector<std::string> steps;
        {
            cFileCalls seen;
            if (c.error != 0)
                seen.Fail(c.failing, c.error);
            // Cleared so that a value left by an earlier row or by the set-up cannot pass for this
            // failure's reason.
            errno = 0;
            result = ReplaceWholeFile(Target().c_str(), newBytes);
            calls = seen.Calls();
            steps = seen.Steps();
        }
        EXPECT_EQ(result, c.result);
        // An assertion that stops the test, because the fixed indexes into `calls` further down
        // hold only when the steps are as listed.
        ASSERT_EQ(steps, c.steps);
        if (c.error != 0)
        {
            // After a failed write, close and remove still run, yet errno must remain ENOSPC. It
            // is checked before the file reads below, which could change it.
            EXPECT_EQ(errno, c.error) << "the failed step's reason, not a later one's";
        }
        // A failed folder sync counts as replaced: the rename has already happened, so the target
        // holds the new bytes.
        const bool replaced = c.result != eReplaceResult::NotReplaced;
        EXPECT_EQ(ReadFileBytes(Target()), replaced ? newBytes : oldBytes);
        EXPECT_EQ(FileNamesIn(temp.Path()), std::vector<std::string>{"gamedata.dat"});

        // The temporary file is the target's folder's, so the rename is one step; the folder is
        // synced after it.
        const std::string temporary = calls.front().path;
        EXPECT_EQ(fs::path(temporary).parent_path(), temp.Path());
        EXPECT_TRUE(fs::path(temporary).filename().string().starts_with("gamedata.dat.")) << temporary;
        if (replaced)
        {
            // In `whole`, index 5 is the rename and index 6 the folder sync.
            EXPECT_EQ(calls[5].path, temporary);
            EXPECT_EQ(calls[5].to, Target());
            EXPECT_EQ(calls[6].path, temp.Path().string());
        }
    }
}

// Nests one whole save inside another: the hook runs the second save when the first has created
// its file but not yet written to it. The inner save renames first and the outer one last, so
// newBytes must remain.
TEST_F(SafeFileTest, TwoWritersAtOnceEachWriteTheirOwnTemporaryFile)
{
    // Another copy of the game saves while this one's file is open: the one that renames last wins,
    // whole, and neither writes into the other's file.
    const std::vector<uint8_t> otherBytes(500, 0x6F);
    WriteFileBytes(Target(), oldBytes);
    // Starts as NotReplaced so that the test fails if the hook never runs.
    eReplaceResult other = eReplaceResult::NotReplaced;
    eReplaceResult result;
    std::vector<cFileCalls::sCall> calls;
    {
        cFileCalls seen;
        seen.Before(eFileCall::Write, [&] { other = ReplaceWholeFile(Target().c_str(), otherBytes); });
        result = ReplaceWholeFile(Target().c_str(), newBytes);
        calls = seen.Calls();
    }
    EXPECT_EQ(other, eReplaceResult::Replaced);
    EXPECT_EQ(result, eReplaceResult::Replaced);
    EXPECT_EQ(ReadFileBytes(Target()), newBytes);
    EXPECT_EQ(FileNamesIn(temp.Path()), std::vector<std::string>{"gamedata.dat"});
    // The calls begin with the outer create and the outer write, recorded before its hook runs, so
    // the inner create is at index 2.
    ASSERT_EQ(calls[0].call, eFileCall::Create);
    ASSERT_EQ(calls[2].call, eFileCall::Create) << "the other writer's, inside the first one's write";
    EXPECT_NE(calls[0].path, calls[2].path);
}

// Plants a file at the chosen name between the choice and the create. The save must then try a
// second name, neither overwriting nor removing the file it found.
TEST_F(SafeFileTest, ATemporaryNameAlreadyTakenIsPassedOverAndItsFileLeftAlone)
{
    // A file of the name about to be made, such as one a process of the same number left.
    const std::vector<uint8_t> strangersBytes(50, 0x53);
    std::string taken;
    eReplaceResult result;
    std::vector<cFileCalls::sCall> calls;
    {
        cFileCalls seen;
        seen.Before(eFileCall::Create,
                    [&]
                    {
                        // The create is already recorded when the hook runs, so the last call
                        // holds the name about to be made.
                        taken = seen.Calls().back().path;
                        WriteFileBytes(taken, strangersBytes);
                    });
        result = ReplaceWholeFile(Target().c_str(), newBytes);
        calls = seen.Calls();
    }
    EXPECT_EQ(result, eReplaceResult::Replaced);
    EXPECT_EQ(ReadFileBytes(Target()), newBytes);
    EXPECT_EQ(ReadFileBytes(taken), strangersBytes);
    // The second call is another create, so nothing was written or removed between the two
    // attempts.
    ASSERT_EQ(calls[1].call, eFileCall::Create);
    EXPECT_NE(calls[1].path, taken);
}

// The extra byte lets a caller tell a file that just fits from one that is too long: 5000 bytes
// read as 5000, while 5001 bytes and 64 MiB both read as 5001.
TEST_F(SafeFileTest, AFileIsReadUpToOneByteMoreThanTheBound)
{
    constexpr size_t kBound = 5000;
    struct sCase
    {
        const char* what;
        uintmax_t size;
        size_t read;
    };
    const std::vector<sCase> cases = {
        {"empty", 0, 0},
        {"at the bound", kBound, kBound},
        {"one byte over", kBound + 1, kBound + 1},
        // Holes read as zeros without taking the disk's room.
        {"64 MiB", uintmax_t(64) << 20, kBound + 1},
    };
    const std::string path = (temp.Path() / "big.dat").string();
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteFileBytes(path, {});
        fs::resize_file(path, c.size);
        const std::optional<std::vector<uint8_t>> bytes = ReadFileUpTo(path.c_str(), kBound);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(bytes->size(), c.read);
    }
    // A missing file gives no value, unlike an empty one, which gives a vector of size zero.
    EXPECT_FALSE(ReadFileUpTo((temp.Path() / "missing.dat").c_str(), kBound).has_value());
}

// The 5-hour rows are old enough to go, so only their names keep them; the 0-hour row has a
// matching name, so only its age does. A name matches when the target's name is followed by a dot,
// digits, a dash, digits and .tmp, which is why "4242-.tmp" stays.
TEST_F(SafeFileTest, OnlyTemporaryFilesOfTheFileOlderThanAnHourAreRemoved)
{
    struct sFile
    {
        const char* name;
        int hoursOld;
        bool kept;
    };
    const std::vector<sFile> files = {
        {"gamedata.dat.4242-0.tmp", 2, false},
        {"gamedata.dat.4242-17.tmp", 26, false},
        {"gamedata.dat.4242-1.tmp", 0, true}, // another copy's save under way
        {"gamedata.dat", 5, true},
        {"gamedata.dat.bak", 5, true},
        {"gamedata.dat.notes.tmp", 5, true},
        {"gamedata.dat.4242-.tmp", 5, true},
        {"levels.dat.4242-0.tmp", 5, true},
    };
    const auto now = fs::file_time_type::clock::now();
    for (const sFile& file : files)
    {
        const fs::path path = temp.Path() / file.name;
        WriteFileBytes(path.string(), {1, 2, 3});
        // Set after the write, which would otherwise stamp the file with the current time.
        fs::last_write_time(path, now - std::chrono::hours(file.hoursOld));
    }
    RemoveAbandonedTemporaryFiles(Target().c_str());
    for (const sFile& file : files)
        EXPECT_EQ(fs::exists(temp.Path() / file.name), file.kept) << file.name;
}

} // namespace
