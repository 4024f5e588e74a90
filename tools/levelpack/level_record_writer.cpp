/*
 * Turns level records into the bytes of level files, either one record alone or the whole pack.
 * SerializeLevelRecord writes the plain fields in a fixed order through cRecordBuilder; the two
 * file builders put the magic in front and scramble each record separately. The field order and
 * widths are the format itself, so any change here must be matched in the code that reads them.
 */
#include "tools/levelpack/level_record_writer.h"

#include "game/level_format.h"

#include <cstring>

namespace
{

class cRecordBuilder
{
  public:
    void U8(uint8_t value) { bytes.push_back(value); }

    void U32(uint32_t value)
    {
        // Lowest byte first on any host: 0x12345678 is written as 78 56 34 12.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(value >> shift));
    }

    void F32(float value)
    {
        // Copies the float's bit pattern; a cast would convert the number instead, turning 1.5
        // into 1.
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        U32(bits);
    }

    void Text(const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

    std::vector<uint8_t> bytes;
};

// Each object takes exactly 32 bytes: seven 4-byte fields and four single bytes, the last of them
// a zero filler. Texture names have varying lengths and are therefore written elsewhere.
void WriteObject(cRecordBuilder& out, const sLevelObject& object)
{
    out.U32(0); // the reader's pointer slot
    out.F32(object.x);
    out.F32(object.y);
    out.F32(object.rotation);
    out.U32(object.frameWidth);
    out.U32(object.frameHeight);
    out.F32(object.fps);
    out.U8(object.columns);
    out.U8(object.rows);
    out.U8(object.kind);
    out.U8(0);
}

} // namespace

std::vector<uint8_t> SerializeLevelRecord(const sLevelRaw& record)
{
    cRecordBuilder out;
    out.U32(static_cast<uint32_t>(record.imageName.size()));
    out.Text(record.imageName);
    out.F32(record.timeLimit);
    for (const auto& list : record.zones)
    {
        // The count is a single byte, so a list must not exceed 255 polygons. ParseStatement
        // enforces that limit for records read from source text.
        out.U8(static_cast<uint8_t>(list.size()));
        for (const sLevelPolygon& polygon : list)
        {
            out.U32(static_cast<uint32_t>(polygon.size()));
            for (const sLevelPoint& point : polygon)
            {
                out.F32(point.x);
                out.F32(point.y);
            }
        }
    }
    out.U32(static_cast<uint32_t>(record.objects.size()));
    for (const sLevelObject& object : record.objects)
        WriteObject(out, object);
    // Names follow after all the fixed-size objects, in the same order, since position alone ties
    // a name to its object.
    for (const sLevelObject& object : record.objects)
    {
        out.U32(static_cast<uint32_t>(object.textureName.size()));
        out.Text(object.textureName);
    }
    return out.bytes;
}

std::vector<uint8_t> BuildSingleLevelFile(const sLevelRaw& record)
{
    std::vector<uint8_t> file(g_LevelMagic.begin(), g_LevelMagic.end());
    std::vector<uint8_t> bytes = SerializeLevelRecord(record);
    // Scrambled before being joined to the file, which leaves the magic in front readable.
    ScrambleLevelBytes(bytes.data(), bytes.size());
    file.insert(file.end(), bytes.begin(), bytes.end());
    return file;
}

bool BuildLevelPack(const std::map<std::pair<int, int>, sLevelRaw>& stages, std::vector<uint8_t>& pack,
                    std::string& error)
{
    pack.assign(g_LevelMagic.begin(), g_LevelMagic.end());
    size_t used = 0;
    for (int level = 0; level < kLevelCount; ++level)
        for (int stage = 1; stage <= kMaxStagesPerLevel; ++stage)
        {
            // Stages count from 1 but the table from 0. A size of zero means the level has no such
            // stage.
            uint32_t size = g_LevelRecordSizes[level][stage - 1];
            if (size == 0)
                continue;
            std::string which = "level " + std::to_string(level) + " stage " + std::to_string(stage);
            auto found = stages.find({level, stage});
            if (found == stages.end())
            {
                error = which + ": no source";
                return false;
            }
            std::vector<uint8_t> bytes = SerializeLevelRecord(found->second);
            if (bytes.size() > size)
            {
                error = which + ": the record needs " + std::to_string(bytes.size()) +
                        " bytes but the pack holds " + std::to_string(size) + " for it";
                return false;
            }
            // Padding comes before scrambling, so the filler zeros are scrambled along with the
            // record.
            bytes.resize(size, 0);
            ScrambleLevelBytes(bytes.data(), bytes.size());
            pack.insert(pack.end(), bytes.begin(), bytes.end());
            ++used;
        }
    // By now each stage of the table has been found, so a differing count means the map holds
    // extra entries. On this failure, as on the earlier ones, pack keeps what was already written.
    if (used != stages.size())
    {
        error = "a source names a stage the pack has no room for";
        return false;
    }
    return true;
}
