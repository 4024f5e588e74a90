// The pack writer against the game's real reader, the stage sources against
// the rules the game depends on, and the files the build wrote.

#include "game/level_loader.h"
#include "game/object_kind.h"
#include "support/content_manifest.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "tools/levelpack/level_record_writer.h"
#include "tools/levelpack/level_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace
{

using tBytes = std::vector<uint8_t>;
using tStages = std::map<std::pair<int, int>, sLevelSource>;

// The fixture below changes the current folder before its tests load sources, so DORVEK_SOURCE_DIR
// has to be an absolute path.
const std::string kSources = std::string(DORVEK_SOURCE_DIR) + "/content/levels/";

// A failed load is recorded with EXPECT, which does not stop the test: the caller still gets
// whatever the loader left in the source.
sLevelSource Source(const std::string& file)
{
    sLevelSource source;
    std::string error;
    EXPECT_TRUE(LoadLevelSource(kSources + file, source, error)) << error;
    return source;
}

// The level is padded to two digits and the stage is not: level 8, stage 1 gives "level08_1.txt".
std::string StageFile(int level, int stage)
{
    char name[32];
    std::snprintf(name, sizeof name, "level%02d_%d.txt", level, stage);
    return name;
}

// Every tutorial and region stage of the size table, in play order.
const tStages& Stages()
{
    // The lambda runs once, on the first call, and every later test shares the parsed map. Stage
    // numbers start at 1 and the columns of the size table at 0, hence stage - 1; a size of 0
    // means there is no such stage and no file is looked for.
    static const tStages stages = []
    {
        tStages all;
        for (int level = 0; level < kLevelCount; ++level)
            for (int stage = 1; stage <= kMaxStagesPerLevel; ++stage)
                if (g_LevelRecordSizes[level][stage - 1] != 0)
                    all[{level, stage}] = Source(StageFile(level, stage));
        return all;
    }();
    return stages;
}

// Returns a new map each time, so a test may spoil or erase records without touching the shared
// stages.
std::map<std::pair<int, int>, sLevelRaw> Records()
{
    std::map<std::pair<int, int>, sLevelRaw> records;
    for (const auto& [key, source] : Stages())
        records[key] = source.record;
    return records;
}

tBytes BuiltPack()
{
    tBytes pack;
    std::string error;
    EXPECT_TRUE(BuildLevelPack(Records(), pack, error)) << error;
    return pack;
}

// Gives each test a temporary folder of its own as the current one, so that relative paths such as
// "data/levels.dat" lead there.
class LevelPackTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // This has to come first, because "data" is created relative to the current folder.
        folder.MakeCurrent();
        std::filesystem::create_directory("data");
    }
    cTempFolder folder{"dorvek_levelpack"};
};

// Only levels.dat is written for the stages. The paths asked for, such as "data/level08_1.lvl",
// are not files here, so the loader has to find each record inside the pack.
TEST_F(LevelPackTest, EveryStageReadsBackThroughTheGamesReaderFieldForField)
{
    WriteFileBytes("data/levels.dat", BuiltPack());
    cLevelLoader loader;
    for (const auto& [key, source] : Stages())
    {
        char path[32];
        std::snprintf(path, sizeof path, "data/level%.2d_%d.lvl", key.first, key.second);
        auto raw = loader.LoadRaw(path);
        ASSERT_NE(raw, nullptr) << path;
        EXPECT_EQ(*raw, source.record) << path;
    }
    // The bonus stages are not part of the pack: each is a file with a single record, read through
    // the same loader by its own path.
    for (const char* bonus : {"bonus1", "bonus2"})
    {
        sLevelSource source = Source(std::string(bonus) + ".txt");
        WriteFileBytes(std::string("data/") + bonus + ".lvl", BuildSingleLevelFile(source.record));
        auto raw = loader.LoadRaw((std::string("data/") + bonus + ".lvl").c_str());
        ASSERT_NE(raw, nullptr) << bonus;
        EXPECT_EQ(*raw, source.record) << bonus;
    }
}

// Takes the pack apart by hand instead of through LoadRaw. Each record is cut out and descrambled
// by itself, so this passes only if the writer starts the key anew at every record.
TEST_F(LevelPackTest, PackIsExactlyItsSizeWithEachRecordAtItsOffsetScrambledFromKeyStart)
{
    tBytes pack = BuiltPack();
    ASSERT_EQ(pack.size(), 30436u);
    EXPECT_TRUE(std::equal(g_LevelMagic.begin(), g_LevelMagic.end(), pack.begin()));
    for (const auto& [key, source] : Stages())
    {
        auto [level, stage] = key;
        uint32_t size = g_LevelRecordSizes[level][stage - 1];
        tBytes record(pack.begin() + LevelRecordOffset(level, stage),
                      pack.begin() + LevelRecordOffset(level, stage) + size);
        // Descrambles in place, which is why the record was copied out of the pack first.
        cLevelLoader::Descramble(record.data(), record.size());
        auto raw = ParseLevelRecord(record.data(), record.size());
        ASSERT_NE(raw, nullptr) << level << "_" << stage;
        EXPECT_EQ(*raw, source.record) << level << "_" << stage;
    }
}

// Compares byte for byte with files built afresh from the sources, so a run folder left behind
// after a source was edited fails here.
TEST_F(LevelPackTest, BuildWroteTheseFilesIntoTheRunFolder)
{
    std::string data = std::string(DORVEK_RUN_DIR) + "/data/";
    EXPECT_EQ(ReadFileBytes(data + "levels.dat"), BuiltPack());
    EXPECT_EQ(ReadFileBytes(data + "bonus1.lvl"), BuildSingleLevelFile(Source("bonus1.txt").record));
    EXPECT_EQ(ReadFileBytes(data + "bonus2.lvl"), BuildSingleLevelFile(Source("bonus2.txt").record));
}

TEST_F(LevelPackTest, StageTooLargeForItsSizeOrMissingFailsWithItsName)
{
    auto records = Records();
    // Fills the list up to 40 with copies of the first object, so the record outgrows its fixed
    // size. The stage must have at least one object for this to work.
    records[{8, 1}].objects.resize(40, records[{8, 1}].objects[0]);
    tBytes pack;
    std::string error;
    EXPECT_FALSE(BuildLevelPack(records, pack, error));
    EXPECT_NE(error.find("level 8 stage 1"), std::string::npos) << error;
    EXPECT_NE(error.find("653"), std::string::npos) << error;

    // Starts again from good records, so that the missing stage is the only fault. The error still
    // holds the message about level 8 here, so the second search succeeds only if a new message
    // was written.
    records = Records();
    records.erase({5, 2});
    EXPECT_FALSE(BuildLevelPack(records, pack, error));
    EXPECT_NE(error.find("level 5 stage 2"), std::string::npos) << error;
}

TEST(LevelSource, BadSourcesAreRefusedWithTheReason)
{
    const std::string head = "picture a.tga\ntime 200\ntheme meadows\nseed 1\ntarget rect 100 100 50 50\n";
    const std::string catapult = "object catapult catapult.tga 200 200 frame 64 64\n";
    const std::string trigger = "object trigger tower2.tga 300 200 frame 32 32\n";
    struct sCase
    {
        std::string text, reason;
    };
    // The two trigger cases belong together: a trigger before its catapult is refused, and so is a
    // second trigger after a single catapult. Each trigger thus uses up one earlier catapult.
    std::vector<sCase> cases = {
        {head + "object wizard w.tga 200 200\n", "unknown object kind"},
        {head + "zone impassable 100,100 200,100\n", ":6: a zone needs at least three"},
        {head + "object tower tower.tga 200 200 frame 32\n", "bad object option"},
        {"time 200\ntheme x\n", "no picture"},
        {"picture a.tga\ntime 0\ntheme meadows\n", ":2: time needs"},
        {"picture a.tga\ntime 6000\ntheme meadows\n", ":2: time needs"},
        {"picture a.tga\ntime 1e9\ntheme meadows\n", ":2: time needs"},
        {"picture a\ntime 200\ntheme meadows\ntarget disc 300 300 40\n", "needs a '.'"},
        {"picture a.tga\ntime 200\ntheme meadows\n", "needs target shapes"},
        {head + "target disc 60 60 40\n", "target reaches outside"},
        {head + trigger + catapult, "trigger needs an earlier catapult"},
        {head + catapult + trigger + trigger, "trigger needs an earlier catapult"},
        {head + "zone slow 45,100 200,100 200,200\n", "closer than 10 px"},
        {head + "object green_dragon dragon_green.tga 55 300 frame 64 64 sheet 10 1 12\n",
         "too close to its wall"},
        {head + "object bone_dragon dragon_bone.tga 512 590 frame 64 64 sheet 10 1 13\n", "start point"},
        {head + "object trooper ellenseg2.tga 300 300 frame 16 16 sheet 5 1 12\n", "trooper starts at 41,35"},
        {head + "zone impassable 100,100 200,100 150,200\nobject decoration deco_ruin.tga 300 300\n",
         "decoration must stand on an impassable zone"},
    };
    for (const sCase& c : cases)
    {
        sLevelSource source;
        std::string error;
        // The reason may come from the parser or, if the text parses, from the rule check. A bad
        // source that both accept leaves the error empty, and the search below then fails.
        if (ParseLevelSource(c.text, "test", source, error))
            error = CheckLevelSource(source);
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << "gave: '" << error << "'";
    }
    // The counterpart to the cases: the same head with one catapult and then one trigger passes,
    // so the refusals above come from what was added to it.
    sLevelSource good;
    std::string error;
    ASSERT_TRUE(ParseLevelSource(head + catapult + trigger, "test", good, error)) << error;
    EXPECT_EQ(CheckLevelSource(good), "");
}

// Each enemy first appears in the stage whose information page introduces it.
TEST(LevelSource, EachEnemyFirstAppearsWhereItsPageOpens)
{
    // The stages are visited in play order and emplace keeps an existing entry, so each kind
    // retains its earliest stage.
    std::map<int, std::pair<int, int>> first;
    for (const auto& [key, source] : Stages())
        for (const sLevelObject& object : source.record.objects)
            first.emplace(ObjectKindFromByte(object.kind), key);
    std::map<int, std::pair<int, int>> expected = {
        {eObjectKind_Tower, {1, 1}},           {eObjectKind_GreenDragon, {1, 1}},
        {eObjectKind_BoneDragon, {4, 1}},      {eObjectKind_Trooper, {5, 1}},
        {eObjectKind_BlackDragon, {7, 1}},     {eObjectKind_Catapult, {8, 1}},
        {eObjectKind_CatapultTrigger, {8, 1}}, {eObjectKind_Boss, {12, 1}},
        {eObjectKind_Decoration, {2, 1}},
    };
    // Whole maps are compared, so a kind missing from the expected list fails just like one that
    // appears too early or too late.
    EXPECT_EQ(first, expected);
}

TEST(LevelSource, TutorialLeavesTheScriptItsRoom)
{
    const sLevelSource& tutorial = Stages().at({0, 1});
    EXPECT_TRUE(tutorial.record.objects.empty());
    for (const auto& list : tutorial.record.zones)
        EXPECT_TRUE(list.empty());
    // A disc's values are centre x, centre y and radius. For an area of 3780 the radius must be
    // about 34.7 or more: a disc at 600,330 with radius 35 covers 3848 and spans 565 to 635,
    // inside the first box.
    auto discInside = [&](float left, float top, float right, float bottom, float minArea)
    {
        for (const sLevelTarget& t : tutorial.targets)
            if (t.shape == eLevelTargetShape::Disc && t.values[0] - t.values[2] >= left &&
                t.values[0] + t.values[2] < right && t.values[1] - t.values[2] >= top &&
                t.values[1] + t.values[2] < bottom && 3.14159f * t.values[2] * t.values[2] >= minArea)
                return true;
        return false;
    };
    EXPECT_TRUE(discInside(550, 280, 650, 380, 3780)) << "the stone circle of the first lesson";
    EXPECT_TRUE(discInside(820, 280, 920, 380, 1)) << "the target under the lesson's tower";
    // The script restarts the target glow once the lesson squares are cleared:
    // a target anywhere but there or in the last quadrant would glow on land
    // already counted captured (the top strip, the left middle, the bottom left).
    for (const sLevelTarget& t : tutorial.targets)
    {
        // The bounds below are worked out for two shapes only: a rect holds left, top, width and
        // height, a disc its centre and radius. A polygon would be misread as a disc.
        ASSERT_NE(t.shape, eLevelTargetShape::Polygon);
        bool rect = t.shape == eLevelTargetShape::Rect;
        float left = rect ? t.values[0] : t.values[0] - t.values[2];
        float top = rect ? t.values[1] : t.values[1] - t.values[2];
        float right = rect ? left + t.values[2] : t.values[0] + t.values[2];
        float bottom = rect ? top + t.values[3] : t.values[1] + t.values[2];
        // Unlike discInside, this lets a target touch the right and bottom edges.
        auto within = [&](float l, float u, float r, float d)
        { return left >= l && top >= u && right <= r && bottom <= d; };
        EXPECT_TRUE(within(550, 280, 650, 380) || within(820, 280, 920, 380) || within(650, 474, 980, 624))
            << "a target at " << left << "," << top;
    }
}

// Every picture, companion and object texture a stage names is one the
// content manifest lists.
TEST(LevelSource, EveryTextureNamedIsInTheManifest)
{
    // Only entries marked as pictures count, so a texture listed as some other kind of content is
    // still reported.
    std::set<std::string> pictures;
    for (const auto& entry : testsupport::ReadManifest(testsupport::ManifestPath()))
        if (entry.picture)
            pictures.insert(entry.path);
    // The bonus stages are added by hand, since Stages() holds only those of the size table.
    std::vector<sLevelSource> all = {Source("bonus1.txt"), Source("bonus2.txt")};
    for (const auto& [key, source] : Stages())
        all.push_back(source);
    for (const sLevelSource& source : all)
    {
        const sLevelRaw& record = source.record;
        EXPECT_TRUE(pictures.count("textures/" + record.imageName)) << record.imageName;
        EXPECT_TRUE(pictures.count("textures/" + LevelCompanionName(record.imageName))) << record.imageName;
        for (const sLevelObject& object : record.objects)
            EXPECT_TRUE(pictures.count("textures/" + object.textureName)) << object.textureName;
    }
}

} // namespace
