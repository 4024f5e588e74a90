// The profile store and its save file: the exact layout, the choice of the current profile, what a
// damaged file gives (and keeps aside), and saves that never lose the file already on disk.

#include "game/profile_store.h"

#include "framework/save_folder.h"
#include "framework/screen_fade.h"
#include "framework/steam.h"
#include "frontend/platform_listeners.h"
#include "platform/stats_scripted.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

// The size a record has on disk. A whole file is a 9-byte header, the records and 4 option bytes,
// so n profiles take 13 + 328n bytes: 341 for one, 997 for three.
constexpr size_t kRecord = 328;
constexpr uint64_t kUser = 76561197960287930ull;

// Writes the low `width` bytes of the value with the least significant first, so 328 (0x148) at
// width 4 becomes 48 01 00 00. The vector must already reach offset + width, since nothing here
// grows it.
void PutAt(std::vector<uint8_t>& bytes, size_t offset, uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = uint8_t(value >> (8 * i));
}

// A record as the file holds it: zeros but the account and the name.
std::vector<uint8_t> RecordBytes(uint64_t account, const char* name)
{
    std::vector<uint8_t> record(kRecord, 0);
    PutAt(record, 0, account, 8);
    // The name field is the 11 bytes at offsets 8 to 18, just before the title at 19. The zeroed
    // record ends a shorter name; one of 11 bytes fills the field and has no terminating zero.
    std::memcpy(record.data() + 8, name, std::min<size_t>(std::strlen(name), 11));
    return record;
}

// A whole save file: header, records, then the given option bytes (selected, effects, music,
// full screen, or fewer).
std::vector<uint8_t> FileBytes(const std::vector<std::vector<uint8_t>>& records,
                               const std::vector<uint8_t>& options = {0, 100, 60, 1}, uint32_t version = 12,
                               uint32_t recordSize = 328, int count = -1)
{
    std::vector<uint8_t> bytes(9, 0);
    PutAt(bytes, 0, version, 4);
    PutAt(bytes, 4, recordSize, 4);
    // The count is a single byte, at offset 8, which is why 255 records are the most a file can
    // announce.
    bytes[8] = uint8_t(count < 0 ? records.size() : size_t(count));
    for (const auto& record : records)
        bytes.insert(bytes.end(), record.begin(), record.end());
    bytes.insert(bytes.end(), options.begin(), options.end());
    return bytes;
}

// The store, the current profile and the save folder are globals, so each test gets them reset
// before and after it runs. Two separate folders let a test tell whether a file was read or
// written in the save folder or in the working folder.
class ProfileStoreTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The store also looks for its file in the working folder, so that must be a fresh folder
        // too, or a stray save file there would be loaded.
        work.MakeCurrent();
        std::strcpy(g_SaveFolder, saveFolder.Path().c_str());
        g_ProfileStore = cProfileStore();
        // The current profile points into the store's own list, so it must be cleared whenever the
        // store is replaced.
        g_CurrentProfile = nullptr;
    }
    void TearDown() override
    {
        DestroySteam();
        // The scripted client is a member of the fixture and dies with it, so the platform must
        // not keep a pointer to it.
        platform::SetStatsClient(nullptr);
        g_SaveFolder[0] = '\0';
        g_ProfileStore = cProfileStore();
        g_CurrentProfile = nullptr;
    }

    // The platform with a signed-in user, as the shell starts it.
    void SignIn(const char* name = "Platform Pal")
    {
        client.personaName = name;
        client.userId = kUser;
        platform::SetStatsClient(&client);
        // The client is installed before this call, with its name and account already set. The
        // statistics do not arrive here but in a later g_Steam->Update().
        CreateSteam(OnProfileStatsReceived, OnLeaderboardRow);
    }

    std::string SavePath() const { return (saveFolder.Path() / "gamedata.dat").string(); }
    std::string KeptAsidePath() const { return (saveFolder.Path() / "gamedata.dat.bak").string(); }
    std::string WorkPath() const { return (work.Path() / "gamedata.dat").string(); }
    bool SaveFileExists() const { return std::filesystem::exists(SavePath()); }
    // Meaningful only while a current profile is set, as it is the distance of that pointer from
    // the start of the list.
    int CurrentIndex() const { return int(g_CurrentProfile - g_ProfileStore.profiles.data()); }

    cTempFolder saveFolder{"profile_save"};
    cTempFolder work{"profile_work"};
    platform::cScriptedStatsClient client;
};

// --- Choosing the current profile -----------------------------------------

TEST_F(ProfileStoreTest, FirstStartMakesAndSavesTheSignedInUsersProfile)
{
    SignIn();
    g_ProfileStore.Load();

    // These two checks stop the test on failure because the lines below read through
    // g_CurrentProfile.
    ASSERT_EQ(g_ProfileStore.profiles.size(), 1u);
    ASSERT_EQ(CurrentIndex(), 0);
    EXPECT_STREQ(g_CurrentProfile->name, "Platform P");
    EXPECT_EQ(g_CurrentProfile->title, 0);
    EXPECT_EQ(g_CurrentProfile->difficulty, 0);
    EXPECT_EQ(g_CurrentProfile->accountId, kUser);
    const std::vector<uint8_t> file = ReadFileBytes(SavePath());
    ASSERT_EQ(file.size(), 13 + kRecord);
    EXPECT_EQ(file[8], 1);
    EXPECT_EQ(std::vector<uint8_t>(file.end() - 4, file.end()), (std::vector<uint8_t>{0, 100, 60, 1}));
}

TEST_F(ProfileStoreTest, AUserWithoutAProfileIsAppendedLast)
{
    // Neither record matches the signed-in account. Bela's account is 0, and the test shows that
    // such a profile is not taken over by a user who signs in.
    WriteFileBytes(SavePath(), FileBytes({RecordBytes(11, "Anna"), RecordBytes(0, "Bela")}, {1, 40, 30, 0}));
    SignIn("Cecil");
    g_ProfileStore.Load();

    ASSERT_EQ(g_ProfileStore.profiles.size(), 3u);
    EXPECT_STREQ(g_ProfileStore.profiles[0].name, "Anna");
    EXPECT_STREQ(g_ProfileStore.profiles[1].name, "Bela");
    EXPECT_EQ(CurrentIndex(), 2);
    EXPECT_STREQ(g_CurrentProfile->name, "Cecil");
    // The selection moves from the stored 1 to the new profile's index, while the volumes read
    // from the file are kept. The larger file below shows that Load itself saved the addition.
    EXPECT_EQ(g_ProfileStore.selected, 2);
    EXPECT_EQ(g_ProfileStore.effectsVolume, 40);
    EXPECT_EQ(ReadFileBytes(SavePath()).size(), 13 + 3 * kRecord);
}

TEST_F(ProfileStoreTest, WithoutThePlatformTheFirstAccountlessProfileIsChosenAndNothingSaved)
{
    // The stored selection, 2, names a valid accountless profile, yet index 1 becomes current: the
    // search takes the first record with account 0 and passes over the one that belongs to an
    // account. The selection keeps its stored value.
    const std::vector<uint8_t> file = FileBytes(
        {RecordBytes(kUser, "Online"), RecordBytes(0, "First"), RecordBytes(0, "Second")}, {2, 100, 60, 1});
    WriteFileBytes(SavePath(), file);
    g_ProfileStore.Load();

    EXPECT_EQ(CurrentIndex(), 1);
    EXPECT_EQ(g_ProfileStore.selected, 2);
    EXPECT_EQ(ReadFileBytes(SavePath()), file);
}

TEST_F(ProfileStoreTest, AFileOfAnotherVersionOrRecordSizeIsKeptAsideAndReplaced)
{
    struct sCase
    {
        uint32_t version;
        uint32_t recordSize;
    };
    // Each case changes one header field and leaves the other right. The records themselves are
    // still 328 bytes long in the second case, so the header's word alone is enough to refuse the
    // file.
    for (const sCase& c : {sCase{11, 328}, sCase{12, 327}})
    {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", record size " << c.recordSize);
        const std::vector<uint8_t> old =
            FileBytes({RecordBytes(kUser, "Old")}, {0, 20, 20, 0}, c.version, c.recordSize);
        WriteFileBytes(SavePath(), old);
        // The second round needs a store and a platform as fresh as the first. The file kept aside
        // by the first round is left in place, so the second also shows that an older one is
        // replaced: the two differ in their headers.
        g_ProfileStore = cProfileStore();
        DestroySteam();
        SignIn("New");
        g_ProfileStore.Load();

        ASSERT_EQ(g_ProfileStore.profiles.size(), 1u);
        EXPECT_STREQ(g_CurrentProfile->name, "New");
        // The options come from the defaults and not from the refused file, which held 20, 20 and
        // 0.
        EXPECT_EQ(g_ProfileStore.effectsVolume, 100);
        EXPECT_EQ(g_ProfileStore.musicVolume, 60);
        EXPECT_EQ(g_ProfileStore.fullScreen, 1);
        EXPECT_EQ(ReadFileBytes(SavePath()).size(), 13 + kRecord);
        EXPECT_EQ(ReadFileBytes(KeptAsidePath()), old);
    }
}

TEST_F(ProfileStoreTest, AFileOnlyInTheWorkingFolderIsReadThereAndNeverWritten)
{
    const std::vector<uint8_t> file = FileBytes({RecordBytes(0, "Local")}, {0, 80, 50, 0});
    WriteFileBytes(WorkPath(), file);
    g_ProfileStore.Load();
    EXPECT_STREQ(g_CurrentProfile->name, "Local");
    EXPECT_EQ(g_ProfileStore.musicVolume, 50);
    EXPECT_FALSE(SaveFileExists());

    g_CurrentProfile->difficulty = 2;
    EXPECT_TRUE(g_ProfileStore.Save());
    // The difficulty is byte 313 of a record, and the first record follows the 9-byte header, so
    // it stands at byte 322 of the file.
    EXPECT_EQ(ReadFileBytes(SavePath())[9 + 313], 2);
    EXPECT_EQ(ReadFileBytes(WorkPath()), file);
}

TEST_F(ProfileStoreTest, WithoutASaveFolderTheWorkingFolderIsReadAndNothingIsWritten)
{
    // The record belongs to a different account, so Load has to make a profile for the user and
    // that profile can live in memory only.
    const std::vector<uint8_t> file = FileBytes({RecordBytes(kUser + 1, "Someone")});
    WriteFileBytes(WorkPath(), file);
    g_SaveFolder[0] = '\0';
    SignIn("Me");
    g_ProfileStore.Load();

    EXPECT_STREQ(g_CurrentProfile->name, "Me");
    EXPECT_FALSE(g_ProfileStore.Save());
    EXPECT_EQ(ReadFileBytes(WorkPath()), file);
    EXPECT_FALSE(SaveFileExists());
}

// --- The record, byte for byte --------------------------------------------

TEST_F(ProfileStoreTest, ARecordRoundTripsByteForByteWithItsFieldsAtTheirOffsets)
{
    std::vector<uint8_t> record(kRecord, 0);
    PutAt(record, 0, 0x0102030405060708ull, 8);
    std::memcpy(record.data() + 8, "Zsofia", 6);
    record[19] = 1;
    // One pass per difficulty, with 12 levels in each. The arrays follow one another without gaps:
    // masks from 20, perfect stages from 36, best scores from 84, totals from 276, carried lives
    // from 292 and the final flags from 308 to 311. Values differ from slot to slot in nearly all
    // of them, so a shifted or transposed index shows.
    for (int d = 0; d < 4; ++d)
    {
        PutAt(record, 20 + 4 * d, 0x00000F00u + d, 4);
        // The totals must stay at or above the sum of that difficulty's best scores, or Load would
        // raise them and the round trip would differ. The largest sum, for d = 3, is 12 * 3000 +
        // 66 = 36066, well below 100003.
        PutAt(record, 276 + 4 * d, 100000u + d, 4);
        PutAt(record, 292 + 4 * d, 5u + d, 4);
        record[308 + d] = uint8_t(d & 1);
        for (int l = 0; l < 12; ++l)
        {
            record[36 + 12 * d + l] = uint8_t(d * 12 + l);
            PutAt(record, 84 + 4 * (12 * d + l), 1000u * d + l, 4);
        }
    }
    record[312] = 1;
    record[313] = 3;
    for (int i = 0; i < 12; ++i)
        record[314 + i] = uint8_t(i == 0 ? 255 : i * 7);
    // The last two bytes of the record match none of the fields checked below, but they too must
    // come back unchanged in the saved file.
    record[326] = 0xAB;
    record[327] = 0xCD;
    const std::vector<uint8_t> file = FileBytes({record}, {0, 70, 30, 0});
    WriteFileBytes(SavePath(), file);
    SignIn();
    // SignIn has just set kUser. The account is changed before Load so that it matches the record;
    // otherwise a second profile would be appended.
    client.userId = 0x0102030405060708ull;
    g_ProfileStore.Load();

    ASSERT_EQ(g_ProfileStore.profiles.size(), 1u);
    const sProfile& p = *g_CurrentProfile;
    EXPECT_STREQ(p.name, "Zsofia");
    EXPECT_EQ(p.title, 1);
    EXPECT_EQ(p.completedMask[3], 0xF03u);
    // Slot [2][5] was filled with 2 * 12 + 5 = 29. In the same way bestScore[3][11] is 3 * 1000 +
    // 11, read from offset 272, the last one before the totals.
    EXPECT_EQ(p.perfectStages[2][5], 29);
    EXPECT_EQ(p.bestScore[3][11], 3011u);
    EXPECT_EQ(p.totalScore[1], 100001u);
    EXPECT_EQ(p.carriedLives[2], 7u);
    EXPECT_EQ(p.finalSeen[1], 1);
    EXPECT_EQ(p.flags, 1);
    EXPECT_EQ(p.difficulty, 3);
    EXPECT_EQ(p.achievements[0], 255);
    EXPECT_EQ(p.achievements[11], 77);
    EXPECT_TRUE(g_ProfileStore.Save());
    EXPECT_EQ(ReadFileBytes(SavePath()), file);
    EXPECT_FALSE(std::filesystem::exists(KeptAsidePath())) << "a whole file is replaced, not kept";
}

// --- Damaged files --------------------------------------------------------

TEST_F(ProfileStoreTest, AFileCutShortKeepsItsWholeRecordsAndTheOptionDefaults)
{
    struct sCase
    {
        const char* what;
        size_t keep; // bytes of the file kept
        size_t profiles;
        std::vector<uint8_t> options; // selected, effects, music, full screen
    };
    const std::vector<uint8_t> full =
        FileBytes({RecordBytes(0, "One"), RecordBytes(0, "Two"), RecordBytes(0, "Three")}, {2, 30, 20, 0});
    // The options are taken byte by byte: with two of them present, the selection and the effects
    // volume come from the file and the other two keep their defaults. A record cut at its 100th
    // byte is dropped whole.
    const std::vector<sCase> cases = {
        {"inside the third record", 9 + 2 * kRecord + 100, 2, {0, 100, 60, 1}},
        {"after the records", 9 + 3 * kRecord, 3, {0, 100, 60, 1}},
        {"two option bytes", 9 + 3 * kRecord + 2, 3, {2, 30, 60, 1}},
        {"without the count", 8, 0, {0, 100, 60, 1}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_ProfileStore = cProfileStore();
        // The previous round left a file kept aside. Removing it makes sure that the one compared
        // at the end comes from this round.
        std::filesystem::remove(KeptAsidePath());
        const std::vector<uint8_t> cut(full.begin(), full.begin() + c.keep);
        WriteFileBytes(SavePath(), cut);
        g_ProfileStore.Load();

        // Without a whole record the accountless profile is made anew, last.
        ASSERT_EQ(g_ProfileStore.profiles.size(), std::max<size_t>(c.profiles, 1));
        EXPECT_EQ(std::vector<uint8_t>({g_ProfileStore.selected, g_ProfileStore.effectsVolume,
                                        g_ProfileStore.musicVolume, g_ProfileStore.fullScreen}),
                  c.options);
        if (c.profiles > 0)
        {
            EXPECT_STREQ(g_ProfileStore.profiles[c.profiles - 1].name, c.profiles == 3 ? "Three" : "Two");
        }
        // What the store could not take stays in the file kept aside when a save replaces it.
        EXPECT_TRUE(g_ProfileStore.Save());
        EXPECT_EQ(ReadFileBytes(KeptAsidePath()), cut);
    }
}

TEST_F(ProfileStoreTest, AFileLongerThanTheLongestStoreIsOfAnotherVersion)
{
    std::vector<std::vector<uint8_t>> records;
    for (int i = 0; i < 255; ++i)
        records.push_back(RecordBytes(0, "Filler"));
    const std::vector<uint8_t> longest = FileBytes(records, {254, 50, 50, 0});
    // This is 83653 bytes, the size at which the one-byte count is used up.
    ASSERT_EQ(longest.size(), 13 + 255 * kRecord);
    std::vector<uint8_t> longer = longest;
    longer.push_back(0);
    struct sCase
    {
        const char* what;
        const std::vector<uint8_t>& file;
        size_t profiles;
        bool keptAside;
    };
    // The order matters, because the kept file is not removed between rounds: the longest file
    // must leave none, and only then may the longer one make it.
    for (const sCase& c : {sCase{"the longest", longest, 255, false}, sCase{"one byte longer", longer, 1, true}})
    {
        SCOPED_TRACE(c.what);
        g_ProfileStore = cProfileStore();
        WriteFileBytes(SavePath(), c.file);
        g_ProfileStore.Load();
        EXPECT_EQ(g_ProfileStore.profiles.size(), c.profiles);
        EXPECT_TRUE(g_ProfileStore.Save());
        ASSERT_EQ(std::filesystem::exists(KeptAsidePath()), c.keptAside);
        if (c.keptAside)
        {
            EXPECT_EQ(ReadFileBytes(KeptAsidePath()), c.file) << "kept whole, though not read whole";
        }
    }
}

TEST_F(ProfileStoreTest, TemporaryFilesOfSavesThatNeverFinishedAreNotReadAndGoOnceOld)
{
    WriteFileBytes(SavePath(), FileBytes({RecordBytes(0, "Saved")}));
    const std::filesystem::path folder = saveFolder.Path();
    const std::vector<uint8_t> unfinished = FileBytes({RecordBytes(0, "Unfinished")});
    WriteFileBytes((folder / "gamedata.dat.7-0.tmp").string(), unfinished);
    WriteFileBytes((folder / "gamedata.dat.7-1.tmp").string(), unfinished);
    // Only the first file is made to look three hours old. The other has just been written and
    // must survive the cleanup, though its content is ignored as well.
    std::filesystem::last_write_time(folder / "gamedata.dat.7-0.tmp", std::filesystem::file_time_type::clock::now() -
                                                                          std::chrono::hours(3));
    g_ProfileStore.Load();

    EXPECT_STREQ(g_CurrentProfile->name, "Saved");
    EXPECT_EQ(FileNamesIn(folder), (std::vector<std::string>{"gamedata.dat", "gamedata.dat.7-1.tmp"}));
}

TEST_F(ProfileStoreTest, ValuesOutOfRangeAreBroughtIntoRange)
{
    std::vector<uint8_t> record = RecordBytes(0, "");
    // Written directly over the record to fill all 11 bytes of the field. The store keeps ten
    // bytes and a zero, hence "ElevenByte".
    std::memcpy(record.data() + 8, "ElevenBytes", 11); // no terminating zero
    record[19] = 7;                                    // title
    record[313] = 9;                                   // difficulty
    PutAt(record, 292, 0, 4);                          // carried lives, Easy
    PutAt(record, 292 + 4, 0xFFFFFFFFu, 4);            // Normal
    PutAt(record, 292 + 8, 6, 4);                      // Hard
    // With 12 levels to a difficulty, index 12 is Normal's first level and 24 is Hard's. Normal's
    // two bests add up to 0x100000010, which does not fit in 32 bits: the total must stop at
    // 0xFFFFFFFF, where a wrapped sum would give 16.
    PutAt(record, 84 + 4 * 12, 0xFFFFFFF0u, 4);        // Normal, best of level 1 ...
    PutAt(record, 84 + 4 * 13, 0x20u, 4);              // ... and of level 2
    PutAt(record, 276 + 4, 5, 4);                      // Normal's total below them
    PutAt(record, 84 + 4 * 24, 300, 4);                // Hard, best of level 1
    PutAt(record, 276 + 8, 1000, 4);                   // Hard's total holds more
    WriteFileBytes(SavePath(), FileBytes({record}, {0, 250, 55, 1}));
    g_ProfileStore.Load();

    const sProfile& p = g_ProfileStore.profiles[0];
    EXPECT_STREQ(p.name, "ElevenByte");
    EXPECT_EQ(p.title, 0);
    EXPECT_EQ(p.difficulty, 0);
    // No lives at all become one, and a count above the signed range is held at INT32_MAX,
    // 2147483647. The 6 in between is left alone.
    EXPECT_EQ(p.carriedLives[0], 1u);
    EXPECT_EQ(p.carriedLives[1], uint32_t(INT32_MAX));
    EXPECT_EQ(p.carriedLives[2], 6u);
    EXPECT_EQ(p.totalScore[1], 0xFFFFFFFFu);
    EXPECT_EQ(p.totalScore[2], 1000u);
    EXPECT_EQ(g_ProfileStore.effectsVolume, 100);
    // The stored 55 is not kept even though it is below 100, while multiples of ten, such as the
    // 70 and 30 of the round-trip test, are.
    EXPECT_EQ(g_ProfileStore.musicVolume, 60);
}

// --- Names and the full store ---------------------------------------------

TEST_F(ProfileStoreTest, NamesAreCutToTenBytesAtACharacterBoundary)
{
    struct sCase
    {
        const char* given;
        const char* kept;
    };
    // Bytes are counted from 0 in the notes below. Where the cut at ten would split a letter, the
    // whole letter is dropped, so the third and fourth names keep nine bytes.
    const std::vector<sCase> cases = {
        {"Bartholomew", "Bartholome"},
        {"Ten chars!", "Ten chars!"},
        {"x\xC3\x81rv\xC3\xADzt\xC5\xB1r", "x\xC3\x81rv\xC3\xADzt"}, // a 2-byte letter at bytes 9-10
        {"abcdefghi\xE2\x82\xAC", "abcdefghi"},                      // a 3-byte sign at bytes 9-11
        {nullptr, ""},
    };
    for (const sCase& c : cases)
    {
        g_ProfileStore.Add(c.given, 1);
        EXPECT_STREQ(g_CurrentProfile->name, c.kept);
        EXPECT_EQ(g_CurrentProfile->name[10], '\0');
        EXPECT_EQ(g_CurrentProfile->title, 1);
    }
}

TEST_F(ProfileStoreTest, AFullStoreReusesItsLastRecord)
{
    for (int i = 0; i < 255; ++i)
        g_ProfileStore.Add("Filler", 0);
    // Marks the old last record, so that the 0 expected after the next Add proves that the record
    // was cleared and not merely renamed.
    g_ProfileStore.profiles.back().difficulty = 3;
    g_ProfileStore.Add("Late", 1);

    EXPECT_EQ(g_ProfileStore.profiles.size(), 255u);
    EXPECT_EQ(g_ProfileStore.selected, 254);
    EXPECT_EQ(CurrentIndex(), 254);
    EXPECT_STREQ(g_CurrentProfile->name, "Late");
    EXPECT_EQ(g_CurrentProfile->difficulty, 0);
    EXPECT_TRUE(g_ProfileStore.Save());
    EXPECT_EQ(ReadFileBytes(SavePath())[8], 255);
}

// --- Saves that fail ------------------------------------------------------

TEST_F(ProfileStoreTest, ASaveThatFailsPartWayLeavesTheOldFileWhole)
{
    g_ProfileStore.Add("Kept", 0);
    ASSERT_TRUE(g_ProfileStore.Save());
    const std::vector<uint8_t> old = ReadFileBytes(SavePath());
    g_ProfileStore.Add("Second", 0);
    g_ProfileStore.Add("Third", 0);
    {
        // The old file of 341 bytes fits under 500, but three profiles need 997, so the write
        // breaks off after it has begun. The braces end the limit before the files are read and
        // saved again.
        cFileSizeLimit fullDisk(500);
        EXPECT_FALSE(g_ProfileStore.Save());
    }
    EXPECT_EQ(ReadFileBytes(SavePath()), old);
    EXPECT_EQ(FileNamesIn(saveFolder.Path()), std::vector<std::string>{"gamedata.dat"}) << "no temporary file is left";

    // Once there is room again the next save goes through.
    EXPECT_TRUE(g_ProfileStore.Save());
    EXPECT_EQ(ReadFileBytes(SavePath()).size(), 13 + 3 * kRecord);
}

// --- The statistics listener and the fade ---------------------------------

TEST_F(ProfileStoreTest, ArrivingStatisticsRewriteTheCurrentProfilesNameAndAchievements)
{
    WriteFileBytes(SavePath(), FileBytes({RecordBytes(kUser, "Old name")}));
    client.achievements[g_AchievementNames[0]] = true;
    client.achievements[g_AchievementNames[1]] = false;
    // Progress shares its byte with the unlocked mark, 255, so it is held between 0 and 254: 0x4A
    // passes as it is, 300 becomes 254, and -5 becomes 0 where a plain cast to a byte would give
    // 251.
    client.stats["stat_zooMask"] = 0x4A;
    client.stats["stat_nCapturedDragon"] = 300; // more than a byte below "unlocked" holds
    client.stats["stat_nCapturedPowerup"] = -5;
    SignIn("A much longer platform name");
    g_ProfileStore.Load();
    // This has to come after Load, which would overwrite it, and before the update, which must
    // bring it back to 0.
    g_CurrentProfile->achievements[6] = 255; // the platform says otherwise
    g_Steam->Update();                       // the statistics arrive

    const sProfile& p = *g_CurrentProfile;
    EXPECT_STREQ(p.name, "A much lon");
    const std::vector<uint8_t> expected = {255, 0, 0, 0x4A, 254, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(p.achievements, p.achievements + 12), expected);
    // The listener saves by itself, as the test makes no call to Save. The achievements are bytes
    // 314 to 325 of the record, behind the 9-byte header.
    const std::vector<uint8_t> file = ReadFileBytes(SavePath());
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 9 + 314, file.begin() + 9 + 326), expected);
}

TEST_F(ProfileStoreTest, ArrivingStatisticsWithoutACurrentProfileChangeNothing)
{
    // Called first with no platform and then with a signed-in user. Load has not run, so there is
    // no current profile either time, and the listener must return without writing a file.
    OnProfileStatsReceived(nullptr);
    SignIn();
    OnProfileStatsReceived(nullptr);
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(ProfileStoreTest, OnceLoadedTheStoreGivesTheScreenFadeItsMusicOption)
{
    g_ProfileStore.Load();
    // Changed after Load on purpose: the fade gets a function that reads the store at the time of
    // the call, so it must give 70 and not the volume that was there when Load ran.
    g_ProfileStore.musicVolume = 70;
    ASSERT_NE(g_ReadMusicVolumeOption, nullptr);
    EXPECT_EQ(g_ReadMusicVolumeOption(), 70);
}

} // namespace
