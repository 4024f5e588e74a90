/*
 * Turns the descrambled bytes of one stage record into an sLevelRaw, and derives the name of a
 * picture's companion. One cursor walks the record front to back, so the parsing steps must run in
 * the order the fields are stored. A read past the end latches a failure in the cursor: later
 * reads then give zeros, empty names or null, which lets the parsers read several fields and test
 * once. Any failure discards the whole result, while bytes left over after the last texture name
 * are ignored.
 */
#include "game/level_raw.h"

#include <cstring>

namespace
{

// Reads little-endian fields from a record and remembers whether any read ran
// past its end; every count is checked against the bytes left before memory
// is given to it.
class cRecordCursor
{
  public:
    cRecordCursor(const uint8_t* bytes, size_t size) : bytes(bytes), size(size) {}

    bool Failed() const { return failed; }
    // The subtraction cannot wrap, because position advances only after a length has been checked
    // against this value.
    size_t Left() const { return failed ? 0 : size - position; }

    uint8_t U8()
    {
        const uint8_t* p = Take(1);
        return p ? p[0] : 0;
    }

    uint32_t U32()
    {
        const uint8_t* p = Take(4);
        return p ? LittleEndian32(p) : 0;
    }

    float F32()
    {
        const uint8_t* p = Take(4);
        return p ? LittleEndianF32(p) : 0;
    }

    // A name of `length` bytes. The game uses names as C strings, so a name
    // ends at its first zero byte, as it always has.
    std::string Name(uint32_t length)
    {
        const uint8_t* p = Take(length);
        if (!p)
            return std::string();
        const char* text = reinterpret_cast<const char*>(p);
        // The bytes carry no terminator, so the scan is bounded by the length. The cursor has
        // already moved past the full length, even if the name is cut at an earlier zero.
        return std::string(text, strnlen(text, length));
    }

    // Takes count items of itemSize bytes at once, or fails without
    // touching memory when they do not fit.
    const uint8_t* Take(size_t count, size_t itemSize)
    {
        // Dividing avoids a product that could wrap: with a 32-bit size_t, 0x20000000 items of 8
        // bytes would multiply to 0 and appear to fit.
        return count > Left() / itemSize ? Fail() : Take(count * itemSize);
    }

    const uint8_t* Take(size_t length)
    {
        if (failed || length > Left())
            return Fail();
        const uint8_t* p = bytes + position;
        position += length;
        return p;
    }

    static uint32_t LittleEndian32(const uint8_t* p)
    {
        // Shifting single bytes works at any alignment and on any host byte order: 00 04 00 00
        // gives 1024.
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    static float LittleEndianF32(const uint8_t* p)
    {
        uint32_t bits = LittleEndian32(p);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

  private:
    const uint8_t* Fail()
    {
        failed = true;
        return nullptr;
    }

    const uint8_t* bytes;
    size_t size;
    size_t position = 0;
    bool failed = false;
};

bool ParseZoneList(cRecordCursor& cursor, std::vector<sLevelPolygon>& polygons)
{
    uint8_t polygonCount = cursor.U8();
    for (int i = 0; i < polygonCount && !cursor.Failed(); ++i)
    {
        uint32_t pointCount = cursor.U32();
        const uint8_t* points = cursor.Take(pointCount, 8);
        if (!points)
            return false;
        // Allocated only once the points are known to be present, so a damaged count cannot
        // request a huge array. A count of 0 adds an empty polygon.
        sLevelPolygon& polygon = polygons.emplace_back(pointCount);
        for (uint32_t p = 0; p < pointCount; ++p)
        {
            polygon[p].x = cRecordCursor::LittleEndianF32(points + p * 8);
            polygon[p].y = cRecordCursor::LittleEndianF32(points + p * 8 + 4);
        }
    }
    return !cursor.Failed();
}

// Does no bounds checks: the caller must supply all 32 bytes. Bytes 0 to 3 and 31 are not read.
sLevelObject ParseObject(const uint8_t* record)
{
    sLevelObject object;
    object.x = cRecordCursor::LittleEndianF32(record + kLevelObjectX);
    object.y = cRecordCursor::LittleEndianF32(record + kLevelObjectY);
    object.rotation = cRecordCursor::LittleEndianF32(record + kLevelObjectRotation);
    object.frameWidth = cRecordCursor::LittleEndian32(record + kLevelObjectFrameWidth);
    object.frameHeight = cRecordCursor::LittleEndian32(record + kLevelObjectFrameHeight);
    object.fps = cRecordCursor::LittleEndianF32(record + kLevelObjectFps);
    object.columns = record[kLevelObjectColumns];
    object.rows = record[kLevelObjectRows];
    object.kind = record[kLevelObjectKind];
    return object;
}

bool ParseObjects(cRecordCursor& cursor, std::vector<sLevelObject>& objects)
{
    uint32_t count = cursor.U32();
    const uint8_t* records = cursor.Take(count, kLevelObjectRecordSize);
    if (!records)
        return false;
    objects.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        objects.push_back(ParseObject(records + i * kLevelObjectRecordSize));
    // The texture names follow all the records, in the same order.
    for (sLevelObject& object : objects)
    {
        // A failed length read gives 0, and Name then fails too, so one test covers both.
        uint32_t length = cursor.U32();
        object.textureName = cursor.Name(length);
        if (cursor.Failed())
            return false;
    }
    return true;
}

} // namespace

std::unique_ptr<sLevelRaw> ParseLevelRecord(const uint8_t* bytes, size_t size)
{
    cRecordCursor cursor(bytes, size);
    auto raw = std::make_unique<sLevelRaw>();
    uint32_t nameLength = cursor.U32();
    raw->imageName = cursor.Name(nameLength);
    raw->timeLimit = cursor.F32();
    // The companion name is built here only as a test; empty means the picture name is unusable.
    if (cursor.Failed() || !IsLevelTimeLimit(raw->timeLimit) || LevelCompanionName(raw->imageName).empty())
        return nullptr;
    for (auto& list : raw->zones)
        if (!ParseZoneList(cursor, list))
            return nullptr;
    if (!ParseObjects(cursor, raw->objects))
        return nullptr;
    return raw;
}

// Inserts "_b" before the last dot, so "a.b.tga" becomes "a.b_b.tga". Returns an empty string for
// a name without a dot or longer than 125 characters.
std::string LevelCompanionName(const std::string& pictureName)
{
    size_t dot = pictureName.rfind('.');
    if (dot == std::string::npos || pictureName.size() > kLevelMaxPictureName)
        return std::string();
    return pictureName.substr(0, dot) + "_b" + pictureName.substr(dot);
}
