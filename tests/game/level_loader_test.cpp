// The level reader's byte side: headers, the pack's size table, scrambling,
// the record layout and everything it refuses.

#include "game/level_loader.h"
#include "game/object_kind.h"
#include "support/file_bytes.h"
#include "support/level_bytes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// Reads a file's header the way the loader classifies it.
class cLevelLoaderProbe
{
  public:
    // Null when the header is neither form; otherwise whether it is the record form.
    static std::optional<bool> HeaderForm(const char* path)
    {
        // Opens the file by hand and calls only the header step, because LoadRaw gives null for
        // the text form and for an unknown header alike and so cannot tell them apart.
        cLevelLoader loader;
        loader.file = std::fopen(path, "rb");
        if (!loader.file)
            return std::nullopt;
        const bool read = loader.ReadHeader();
        std::fclose(loader.file);
        // Leaves the loader no pointer to a file that is already closed.
        loader.file = nullptr;
        // The form is passed on only after a successful read; otherwise the answer is empty, which
        // is distinct from false.
        return read ? std::optional<bool>(loader.recordForm) : std::nullopt;
    }
};

namespace
{

using tBytes = std::vector<uint8_t>;
using testsupport::LevelFile;
using testsupport::PlainLevelRecord;
using testsupport::ScrambledLevelRecord;
using cBytes = testsupport::cLevelBytes;

// A pack whose every stage is a plain record named "lLL_S.tga", padded to its
// table size.
tBytes Pack()
{
    // The magic stands once at the front, and the records follow in level and stage order with
    // nothing between them. A record's offset is therefore the length of the magic plus the sizes
    // of all records before it.
    tBytes pack(g_LevelMagic.begin(), g_LevelMagic.end());
    for (int level = 0; level < kLevelCount; ++level)
        for (int stage = 1; stage <= 3; ++stage)
        {
            // A size of 0 marks a stage the pack does not have. It adds no bytes, so the records
            // after it simply move up.
            uint32_t size = g_LevelRecordSizes[level][stage - 1];
            if (size == 0)
                continue;
            tBytes record =
                PlainLevelRecord("l" + std::to_string(level) + "_" + std::to_string(stage) + ".tga");
            // Padded before scrambling, so the filling is scrambled along with the record.
            record.resize(size, 0);
            // Scrambled one record at a time, so each starts the key afresh and can be read
            // without the records before it.
            tBytes scrambled = ScrambledLevelRecord(record);
            pack.insert(pack.end(), scrambled.begin(), scrambled.end());
        }
    return pack;
}

// One loader serves all the loads of a test, so state left over from one file would show in the
// next.
class LevelLoaderTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The tests use relative paths such as "data/test.lvl", so the temporary folder must be
        // current before the data folder is made.
        folder.MakeCurrent();
        std::filesystem::create_directory("data");
    }
    std::unique_ptr<sLevelRaw> LoadFile(const tBytes& bytes)
    {
        // Each call replaces the same file, so a test can go through many contents and find the
        // last one still on disk.
        WriteFileBytes("data/test.lvl", bytes);
        return loader.LoadRaw("data/test.lvl");
    }
    // Has to build the same name that Pack writes into the record of that stage.
    static std::string Name(int level, int stage)
    {
        return "l" + std::to_string(level) + "_" + std::to_string(stage) + ".tga";
    }

    cLevelLoader loader;
    cTempFolder folder{"dorvek_levels"};
};

TEST_F(LevelLoaderTest, SingleFileReadsEveryFieldAndIgnoresTrailingBytes)
{
    // The record is written in the order it is read: image name, time limit, three polygon lists,
    // objects, then the texture names. Each list starts with a one-byte count of polygons, and
    // each polygon with a four-byte count of points.
    cBytes record;
    record.Name("meadow.tga").F32(212.5f);
    record.U8(1).U32(3).F32(100).F32(110).F32(200).F32(110).F32(150).F32(190); // impassable
    record.U8(0);                                                              // slow
    record.U8(2).U32(3).F32(1).F32(2).F32(3).F32(4).F32(5).F32(6).U32(4);      // slower
    record.F32(10).F32(11).F32(12).F32(13).F32(14).F32(15).F32(16).F32(17);
    record.U32(2);
    record.Object(300, 250, 45, 64, 64, 12, 10, 1, 1);
    record.Object(600, 400, 0, 0, 0, 0, 0, 0, 2);
    // The names stand together after all the objects and belong to them by position: the first to
    // the dragon, the second to the tower. The 37 zeros after them must not disturb the load.
    record.Name("dragon_green.tga").Name("tower.tga").Zeros(37);

    auto raw = LoadFile(LevelFile(record.bytes));
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->imageName, "meadow.tga");
    EXPECT_EQ(raw->timeLimit, 212.5f);
    ASSERT_EQ(raw->zones[0].size(), 1u);
    EXPECT_EQ(raw->zones[0][0], (sLevelPolygon{{100, 110}, {200, 110}, {150, 190}}));
    EXPECT_TRUE(raw->zones[1].empty());
    ASSERT_EQ(raw->zones[2].size(), 2u);
    EXPECT_EQ(raw->zones[2][1], (sLevelPolygon{{10, 11}, {12, 13}, {14, 15}, {16, 17}}));
    ASSERT_EQ(raw->objects.size(), 2u);
    sLevelObject dragon{300, 250, 45, 64, 64, 12, 10, 1, 1, "dragon_green.tga"};
    sLevelObject tower{600, 400, 0, 0, 0, 0, 0, 0, 2, "tower.tga"};
    EXPECT_EQ(raw->objects[0], dragon);
    EXPECT_EQ(raw->objects[1], tower);
}

TEST_F(LevelLoaderTest, PackRecordsLieAtTheirTableOffsetsEachScrambledFromKeyStart)
{
    WriteFileBytes("data/levels.dat", Pack());
    for (int level = 0; level < kLevelCount; ++level)
        for (int stage = 1; stage <= 3; ++stage)
        {
            char path[32];
            // Two digits at least for the level, none added to the stage: level 9, stage 3 gives
            // "data/level09_3.lvl".
            std::snprintf(path, sizeof path, "data/level%.2d_%d.lvl", level, stage);
            auto raw = loader.LoadRaw(path);
            if (g_LevelRecordSizes[level][stage - 1] == 0)
                EXPECT_EQ(raw, nullptr) << path;
            else
                EXPECT_EQ(raw ? raw->imageName : "(nothing)", Name(level, stage)) << path;
        }
}

TEST_F(LevelLoaderTest, Level9Stage3IsExactlyThe1734BytesAt14735)
{
    // A record that needs every one of its 1734 bytes: one object whose
    // texture name runs to the record's last byte.
    cBytes record;
    record.Name("l9_3.tga").F32(290).U8(0).U8(0).U8(0).U32(1).Object(500, 300, 0, 32, 32, 0, 0, 0, 2);
    // The 4 is the length field that Name writes before the text; the text takes all that is left
    // of the 1734 bytes.
    std::string texture(1734 - record.bytes.size() - 4, 't');
    record.Name(texture);
    ASSERT_EQ(record.bytes.size(), 1734u);
    tBytes pack = Pack();
    tBytes scrambled = ScrambledLevelRecord(record.bytes);
    // The offset counts from the start of the pack, the magic included. Every byte of the record
    // is in use, so a start or size wrong by one would spoil the name or run past the end.
    std::copy(scrambled.begin(), scrambled.end(), pack.begin() + 14735);
    WriteFileBytes("data/levels.dat", pack);

    auto raw = loader.LoadRaw("data/level09_3.lvl");
    ASSERT_NE(raw, nullptr);
    ASSERT_EQ(raw->objects.size(), 1u);
    EXPECT_EQ(raw->objects[0].textureName, texture);
    ASSERT_NE(loader.LoadRaw("data/level00_1.lvl"), nullptr);
    // The next record in the pack must still begin where the table puts it, right after the one
    // replaced here.
    EXPECT_EQ(loader.LoadRaw("data/level10_1.lvl")->imageName, Name(10, 1));
}

TEST_F(LevelLoaderTest, PackOfTheWrongLengthLoadsNoStageButBonusFilesStillLoad)
{
    // A bonus level has a file of its own, so the state of the pack must not matter to it.
    WriteFileBytes("data/bonus1.lvl", LevelFile(PlainLevelRecord("bonus1.tga")));
    for (int change : {-1, +1})
    {
        // Built anew each time, so that the second change is made to a whole pack and not to the
        // shortened one.
        tBytes pack = Pack();
        pack.resize(pack.size() + change, 0);
        WriteFileBytes("data/levels.dat", pack);
        // Stages from the start, the middle and the end are tried: a wrong total length rejects
        // the whole pack, even records whose own bytes are all present.
        EXPECT_EQ(loader.LoadRaw("data/level00_1.lvl"), nullptr) << change;
        EXPECT_EQ(loader.LoadRaw("data/level05_2.lvl"), nullptr) << change;
        EXPECT_EQ(loader.LoadRaw("data/level12_1.lvl"), nullptr) << change;
        auto bonus = loader.LoadRaw("data/bonus1.lvl");
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->imageName, "bonus1.tga");
    }
}

TEST_F(LevelLoaderTest, PackPathsOutsideTheTableLoadNothing)
{
    // The pack itself is whole, so a refusal below can only come from the path.
    WriteFileBytes("data/levels.dat", Pack());
    // Covers levels and stages out of range, stages with no record, and names with a number
    // missing. 4294967296 is 2 to the 32nd: cut to 32 bits it would become 0 and wrongly find
    // level 0, stage 1.
    for (const char* path :
         {"data/level13_1.lvl", "data/level-1_1.lvl", "data/level01_0.lvl", "data/level01_4.lvl",
          "data/level01_2.lvl", "data/level12_3.lvl", "data/level4294967296_1.lvl",
          "data/level01_99999999999999999999.lvl", "data/levels.dat", "data/level01.lvl", "data/level_1.lvl"})
        EXPECT_EQ(loader.LoadRaw(path), nullptr) << path;
    EXPECT_EQ(loader.LoadRaw("no/such/file.lvl"), nullptr);
}

TEST_F(LevelLoaderTest, MalformedFilesLoadNothing)
{
    // Times 8 this is 0x100000000, which is 0 in 32 bits. A size check done in 32 bits would take
    // the list for an empty one that fits.
    const size_t huge = 0x20000000; // times 8 (a point) or 32 (an object) wraps 32 bits
    // Returns a new record with a good name and time limit, so each case below adds only the part
    // it is about.
    auto record = [] { return cBytes().Name("a.tga").F32(100); };
    struct sCase
    {
        const char* what;
        tBytes file;
    };
    tBytes magic(g_LevelMagic.begin(), g_LevelMagic.end());
    // Most of these promise more than they hold: one case announces four points and gives one,
    // another two objects and gives one. The reader has to compare each count with the bytes left
    // before it relies on it.
    std::vector<sCase> cases = {
        {"empty file", {}},
        {"header cut short", tBytes(magic.begin(), magic.begin() + 6)},
        {"header only", magic},
        {"wrong magic",
         [&]
         {
             tBytes f = LevelFile(PlainLevelRecord("a.tga"));
             f[3] = 'X';
             return f;
         }()},
        {"name length past the end", LevelFile(cBytes().U32(50).Text("a.tga").bytes)},
        {"time limit missing", LevelFile(cBytes().Name("a.tga").bytes)},
        {"name without a dot", LevelFile(PlainLevelRecord("meadow"))},
        {"name too long for the companion", LevelFile(PlainLevelRecord(std::string(122, 'x') + ".tga"))},
        {"zone lists missing", LevelFile(record().U8(0).bytes)},
        {"polygon count past the end", LevelFile(record().U8(3).U32(1).F32(0).F32(0).bytes)},
        {"point count past the end", LevelFile(record().U8(1).U32(4).F32(1).F32(2).U8(0).U8(0).U32(0).bytes)},
        {"point count wrapping", LevelFile(record().U8(1).U32(huge).U8(0).U8(0).U32(0).bytes)},
        {"object count missing", LevelFile(record().U8(0).U8(0).U8(0).bytes)},
        {"object records past the end",
         LevelFile(record().U8(0).U8(0).U8(0).U32(2).Object(1, 2, 0, 0, 0, 0, 0, 0, 0).bytes)},
        {"object count wrapping", LevelFile(record().U8(0).U8(0).U8(0).U32(huge * 4).Zeros(64).bytes)},
        {"texture names missing",
         LevelFile(record().U8(0).U8(0).U8(0).U32(1).Object(1, 2, 0, 0, 0, 0, 0, 0, 0).bytes)},
        {"texture name past the end",
         LevelFile(
             record().U8(0).U8(0).U8(0).U32(1).Object(1, 2, 0, 0, 0, 0, 0, 0, 0).U32(9).Text("a.tga").bytes)},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(LoadFile(c.file), nullptr) << c.what;
}

// The stage clock must run down and show as minutes and seconds: a time limit that is no number,
// endless, not above 0 or too large for the clock's two digits of minutes is a damaged record.
TEST_F(LevelLoaderTest, ATimeLimitTheClockCannotShowIsADamagedRecord)
{
    // The bounds are tried from both sides: 5999.99 s still shows as 99:59, while 6000 s would
    // need 100 minutes. Not-a-number is false in every ordered comparison, so a plain test for "0
    // or less" would let it through.
    const struct
    {
        float seconds;
        bool loads;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), false},
        {std::numeric_limits<float>::infinity(), false},
        {-std::numeric_limits<float>::infinity(), false},
        {-1, false},
        {0, false},
        {-0.0f, false},
        {6000, false},
        {2147483648.0f, false},
        {std::numeric_limits<float>::max(), false},
        {std::numeric_limits<float>::denorm_min(), true},
        {212.5f, true},
        {5999.99f, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.seconds << " s");
        const auto raw =
            LoadFile(LevelFile(cBytes().Name("a.tga").F32(c.seconds).U8(0).U8(0).U8(0).U32(0).bytes));
        EXPECT_EQ(raw != nullptr, c.loads);
        if (raw)
        {
            // An exact comparison is right here, because the same four bytes are written and read
            // back with no arithmetic between.
            EXPECT_EQ(raw->timeLimit, c.seconds);
        }
    }
}

TEST_F(LevelLoaderTest, NamesEndAtTheirFirstZeroByte)
{
    cBytes record;
    // The length is given because a string made from the bare literal would stop at its zero byte.
    // All 10 bytes go into the file, and the reader has to cut the name itself.
    record.Name(std::string("a.tga\0.xyz", 10)).F32(100).U8(0).U8(0).U8(0).U32(1);
    record.Object(300, 250, 0, 0, 0, 0, 0, 0, 0).Name(std::string("t.tga\0\0", 7));
    auto raw = LoadFile(LevelFile(record.bytes));
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->imageName, "a.tga");
    EXPECT_EQ(raw->objects[0].textureName, "t.tga");
    // Without its tail the name has no '.' left.
    EXPECT_EQ(LoadFile(LevelFile(PlainLevelRecord(std::string("meadow\0.tga", 11)))), nullptr);
}

TEST_F(LevelLoaderTest, ShortFileAfterAGoodOneDoesNotReuseItsHeader)
{
    ASSERT_NE(LoadFile(LevelFile(PlainLevelRecord("a.tga"))), nullptr);
    // These five bytes match the start of a good header. If the loader kept the rest from the file
    // before, the two together would pass as a whole one.
    EXPECT_EQ(LoadFile(tBytes(g_LevelMagic.begin(), g_LevelMagic.begin() + 5)), nullptr);
}

TEST_F(LevelLoaderTest, XmlTextFormIsRecognisedButNotLoaded)
{
    const struct
    {
        std::string text;
        std::optional<bool> form; // null: no form at all; false: the text form
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<level/>\n", false},
        {"  \t<?xml version=1?>\n", false},
        {"<?xml  version=  \"1.0\"?>", false},
        {"<?xml version=", std::nullopt},
        {"<?xml encoding=\"utf-8\"?>\n", std::nullopt},
        {"<level version=\"1\"/>\n", std::nullopt},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Being recognised makes no difference to loading: the text form gives null just as an
        // unknown header does.
        EXPECT_EQ(LoadFile(tBytes(c.text.begin(), c.text.end())), nullptr);
        // Reads the file that LoadFile has just written, so the two calls must stay in this order.
        EXPECT_EQ(cLevelLoaderProbe::HeaderForm("data/test.lvl"), c.form);
    }
    WriteFileBytes("data/test.lvl", LevelFile(PlainLevelRecord("a.tga")));
    EXPECT_EQ(cLevelLoaderProbe::HeaderForm("data/test.lvl"), std::optional<bool>(true));
}

TEST_F(LevelLoaderTest, ASingleFileLongerThanARecordMayBeIsRefusedUnread)
{
    // A good record padded (sparsely) to the largest record, then one byte more.
    const tBytes file = LevelFile(PlainLevelRecord("a.tga"));
    WriteFileBytes("data/test.lvl", file);
    // Growing a file this way fills it with zeros, which count as ignored trailing bytes. The
    // limit applies to the record alone, so the header's size is added to it.
    std::filesystem::resize_file("data/test.lvl", kLevelHeaderSize + cLevelLoader::kMaxSingleRecordBytes);
    EXPECT_NE(loader.LoadRaw("data/test.lvl"), nullptr);
    std::filesystem::resize_file("data/test.lvl", kLevelHeaderSize + cLevelLoader::kMaxSingleRecordBytes + 1);
    EXPECT_EQ(loader.LoadRaw("data/test.lvl"), nullptr);
}

TEST(LevelObjectKind, KnownKindsStayAndOthersBecomeDecorations)
{
    // The kinds from 0 to 8 keep their value. Above them, 9 is the first unknown one and 255 the
    // largest a byte can hold.
    for (int kind = 0; kind <= 8; ++kind)
        EXPECT_EQ(ObjectKindFromByte(static_cast<uint8_t>(kind)), kind);
    for (int kind : {9, 42, 255})
        EXPECT_EQ(ObjectKindFromByte(static_cast<uint8_t>(kind)), eObjectKind_Decoration) << kind;
}

TEST(LevelCompanionName, UnderscoreBGoesBeforeTheLastDot)
{
    EXPECT_EQ(LevelCompanionName("abc.tga"), "abc_b.tga");
    EXPECT_EQ(LevelCompanionName("a.b.tga"), "a.b_b.tga");
    // With no dot there is no place for the suffix, and the empty result tells the caller so.
    EXPECT_EQ(LevelCompanionName("noextension"), "");
    // 121 letters and ".tga" make 125 characters, and the companion has 127, the longest accepted.
    // One letter more gives an empty name, which is why the record with 122 letters is refused
    // above.
    std::string longest = std::string(121, 'x') + ".tga";
    EXPECT_EQ(LevelCompanionName(longest), std::string(121, 'x') + "_b.tga");
    EXPECT_EQ(LevelCompanionName("x" + longest), "");
}

} // namespace
