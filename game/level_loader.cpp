/*
 * Finds one stage's record on disk, descrambles it and hands the bytes to ParseLevelRecord.
 * LoadRaw drives the steps in a fixed order: open, classify the header, locate the record, seek to
 * it, parse it. The steps share the open file and the parsed result through members, so one loader
 * handles one load at a time.
 */
#include "game/level_loader.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

constexpr char kPackPrefix[] = "data/level";
constexpr char kPackPath[] = "data/levels.dat";
// A text line holds at most this many characters (its end not counted).
constexpr size_t kMaxTextLine = 1022;

// Reads "data/level%d_%d" the way the stage start writes it
// ("data/level%.2d_%d.lvl"); false when the path holds no level and stage.
bool ParsePackPath(const char* path, long& level, long& stage)
{
    // The caller must have matched the prefix already. Base 10 reads a padded "09" as 9, and text
    // after the stage number is ignored: "data/level09_3.lvl" gives 9 and 3.
    const char* p = path + sizeof kPackPrefix - 1;
    char* end;
    level = std::strtol(p, &end, 10);
    if (end == p || *end != '_')
        return false;
    p = end + 1;
    stage = std::strtol(p, &end, 10);
    return end != p;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The text form's first line: "<?xml version=" and a value, with whitespace
// allowed around "version=" as a scanf pattern allows it.
bool IsXmlDeclaration(const char* text)
{
    auto skipSpace = [](const char* p)
    {
        while (std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        return p;
    };
    if (std::strncmp(text, "<?xml", 5) != 0)
        return false;
    const char* p = skipSpace(text + 5);
    if (std::strncmp(p, "version=", 8) != 0)
        return false;
    // ReadTextLine puts a space before an opening quote, so the value can be separated from
    // "version=" even when the file has them joined.
    p = skipSpace(p + 8);
    return *p != '\0';
}

} // namespace

void cLevelLoader::Descramble(uint8_t* buffer, size_t length)
{
    ScrambleLevelBytes(buffer, length);
}

std::unique_ptr<sLevelRaw> cLevelLoader::LoadRaw(const char* path)
{
    // A pack path is never opened itself; it only selects a record inside the pack.
    bool pack = std::strncmp(path, kPackPrefix, sizeof kPackPrefix - 1) == 0;
    file = std::fopen(pack ? kPackPath : path, "rb");
    if (!file)
        return nullptr;
    long offset = 0;
    uint32_t size = 0;
    // The chain stops at the first failure, and the close below runs either way. LocateRecord
    // leaves the file at its end, so the seek must come before ParseRecord.
    bool loaded = ReadHeader() && recordForm && LocateRecord(path, pack, offset, size) &&
                  std::fseek(file, offset, SEEK_SET) == 0 && ParseRecord(size);
    std::fclose(file);
    file = nullptr;
    std::unique_ptr<sLevelRaw> result = std::move(raw);
    return loaded ? std::move(result) : nullptr;
}

bool cLevelLoader::ReadHeader()
{
    std::array<uint8_t, kLevelHeaderSize> header{};
    recordForm = false;
    if (std::fread(header.data(), 1, header.size(), file) == header.size() && header == g_LevelMagic)
    {
        recordForm = true;
        return true;
    }
    // The magic test has consumed bytes, so the text test starts again from the beginning.
    std::rewind(file);
    ReadTextLine();
    return IsXmlDeclaration(line.c_str() + lineStart);
}

void cLevelLoader::ReadTextLine()
{
    std::string read;
    for (int c; read.size() < kMaxTextLine && (c = std::fgetc(file)) != EOF;)
    {
        read.push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    // Spaces inside quotes become '_' and quotes and '>' get a space on their
    // outer side, so that each attribute value reads as one word.
    line.clear();
    bool quoted = false;
    // Neighbours are looked up in the unedited text, so a="b c"> becomes a= "b_c" followed by two
    // spaces and >.
    for (size_t i = 0; i < read.size(); ++i)
    {
        char c = read[i];
        if (c == '"')
        {
            if (!quoted && i > 0 && read[i - 1] != ' ')
                line.push_back(' ');
            line.push_back(c);
            if (quoted && i + 1 < read.size() && read[i + 1] != ' ')
                line.push_back(' ');
            quoted = !quoted;
            continue;
        }
        if (c == '>' && i > 0 && read[i - 1] != ' ')
            line.push_back(' ');
        line.push_back(quoted && c == ' ' ? '_' : c);
    }
    lineStart = 0;
    while (lineStart < line.size() && IsBlank(line[lineStart]))
        ++lineStart;
}

bool cLevelLoader::LocateRecord(const char* path, bool pack, long& offset, uint32_t& size)
{
    if (std::fseek(file, 0, SEEK_END) != 0)
        return false;
    long length = std::ftell(file);
    // This also catches ftell failing with -1, and keeps the subtraction below from wrapping.
    if (length < static_cast<long>(kLevelHeaderSize))
        return false;
    unsigned long available = static_cast<unsigned long>(length) - kLevelHeaderSize;
    if (!pack)
    {
        // The limit bounds the buffer ParseRecord allocates and makes the cast to 32 bits
        // lossless.
        if (available > kMaxSingleRecordBytes)
            return false;
        offset = kLevelHeaderSize;
        size = static_cast<uint32_t>(available);
        return true;
    }
    long level, stage;
    if (available != LevelPackRecordsSize() || !ParsePackPath(path, level, stage))
        return false;
    // Checked while still long, before the values are narrowed or index the size table.
    if (level < 0 || level >= kLevelCount || stage < 1 || stage > kMaxStagesPerLevel)
        return false;
    // Level 9, stage 3 gives size 1734 at offset 14735. A zero entry, such as level 0, stage 2,
    // fails the load.
    size = g_LevelRecordSizes[level][stage - 1];
    offset = LevelRecordOffset(static_cast<int>(level), static_cast<int>(stage));
    return size != 0;
}

bool cLevelLoader::ParseRecord(uint32_t size)
{
    std::vector<uint8_t> block(size);
    if (std::fread(block.data(), 1, size, file) != size)
        return false;
    // The key restarts at each record's first byte, so the block must begin exactly there.
    Descramble(block.data(), block.size());
    raw = ParseLevelRecord(block.data(), block.size());
    return raw != nullptr;
}
