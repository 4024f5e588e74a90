/*
 * Turns the text of a stage into an sLevelSource and then judges whether the stage is playable, as
 * two separate passes. Parsing cuts the text into lines and each line into words; ParseStatement
 * picks the branch for the keyword and writes straight into the caller's source, while a shared
 * error string travels back up and gains its line number at the top. Parsing settles only what one
 * line can show, plus the presence of picture, time and theme. Positions, overlaps and the pairing
 * of objects are left to CheckLevelSource, which parsing does not call, so a caller needs both.
 */
#include "tools/levelpack/level_source.h"

#include "framework/geometry.h"
#include "game/level_format.h"
#include "game/object_kind.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace
{

// The play-field every stage starts with, and where the marker starts.
constexpr float kFieldLeft = 41, kFieldTop = 35, kFieldRight = 980, kFieldBottom = 624;
// The marker starts on the bottom wall itself: y equals kFieldBottom.
constexpr sLevelPoint kStartPoint = {512, 624};

const std::map<std::string, eObjectKind> kKindNames = {
    {"decoration", eObjectKind_Decoration},
    {"green_dragon", eObjectKind_GreenDragon},
    {"tower", eObjectKind_Tower},
    {"trooper", eObjectKind_Trooper},
    {"trigger", eObjectKind_CatapultTrigger},
    {"catapult", eObjectKind_Catapult},
    {"bone_dragon", eObjectKind_BoneDragon},
    {"black_dragon", eObjectKind_BlackDragon},
    {"boss", eObjectKind_Boss},
};

// The numbers index record.zones. OnImpassableZone reads list 0 directly, so the numbering must
// change in both places.
const std::map<std::string, int> kZoneListNames = {{"impassable", 0}, {"slow", 1}, {"slower", 2}};

// The count is how many numbers must follow the shape's name. Polygon has 0 because it takes a
// list of points instead.
const std::map<std::string, std::pair<eLevelTargetShape, size_t>> kTargetShapes = {
    {"rect", {eLevelTargetShape::Rect, 4}},
    {"disc", {eLevelTargetShape::Disc, 3}},
    {"ring", {eLevelTargetShape::Ring, 4}},
    {"polygon", {eLevelTargetShape::Polygon, 0}},
};

// The whole token must be a finite number, so "12px", "nan" and "inf" fail. The value is
// overwritten even on failure.
bool ParseFloat(const std::string& token, float& value)
{
    char* end;
    value = std::strtof(token.c_str(), &end);
    // An empty token leaves end on the terminator and would pass as 0 without the first test.
    return !token.empty() && *end == '\0' && std::isfinite(value);
}

bool ParseUnsigned(const std::string& token, uint32_t max, uint32_t& value)
{
    char* end;
    unsigned long parsed = std::strtoul(token.c_str(), &end, 10);
    // strtoul accepts a minus sign and wraps the number round, so the sign has to be refused by
    // hand.
    if (token.empty() || token[0] == '-' || *end != '\0' || parsed > max)
        return false;
    value = static_cast<uint32_t>(parsed);
    return true;
}

// Splits at the first comma. A space after it breaks the point in two: "10, 20" arrives as "10,"
// and fails on its empty second half.
bool ParsePoint(const std::string& token, sLevelPoint& point)
{
    size_t comma = token.find(',');
    return comma != std::string::npos && ParseFloat(token.substr(0, comma), point.x) &&
           ParseFloat(token.substr(comma + 1), point.y);
}

// The statements of one line after its keyword.
class cLineReader
{
  public:
    // Keeps a reference, so the stream must outlive the reader; each call consumes words from it.
    explicit cLineReader(std::istringstream& words) : words(words) {}

    bool Word(std::string& word) { return static_cast<bool>(words >> word); }

    bool Float(float& value)
    {
        std::string word;
        return Word(word) && ParseFloat(word, value);
    }

    bool Unsigned(uint32_t max, uint32_t& value)
    {
        std::string word;
        return Word(word) && ParseUnsigned(word, max, value);
    }

    // Takes every remaining word of the line, so a point list can only come last and callers need
    // no AtEnd after it. A bad point fails at once, leaving those before it in the list.
    bool Points(std::vector<sLevelPoint>& points)
    {
        for (std::string word; Word(word);)
            if (!ParsePoint(word, points.emplace_back()))
                return false;
        return points.size() >= 3;
    }

    // Swallows a word when there is one, so it fits only as the last test of a statement.
    bool AtEnd()
    {
        std::string rest;
        return !(words >> rest);
    }

  private:
    std::istringstream& words;
};

// Kind, texture and position are required in that order; the options after them may come in any
// order, and a repeated one overwrites the earlier. In the returns, the comma operator sets error
// first and then yields false.
bool ParseObject(cLineReader& in, sLevelObject& object, std::string& error)
{
    std::string kind;
    if (!in.Word(kind) || !kKindNames.count(kind))
        return error = "unknown object kind '" + kind + "'", false;
    object.kind = static_cast<uint8_t>(kKindNames.at(kind));
    if (!in.Word(object.textureName) || !in.Float(object.x) || !in.Float(object.y))
        return error = "an object needs a texture name and a position", false;
    for (std::string option; in.Word(option);)
    {
        // An unknown option reaches the test below with ok still false, and so fails like one with
        // bad numbers.
        bool ok = false;
        uint32_t columns = 0, rows = 0;
        if (option == "rotation")
            ok = in.Float(object.rotation);
        else if (option == "frame")
            ok = in.Unsigned(4096, object.frameWidth) && in.Unsigned(4096, object.frameHeight);
        else if (option == "sheet")
        {
            // The limit of 255 keeps the casts to a byte below from cutting a number short.
            ok = in.Unsigned(255, columns) && in.Unsigned(255, rows) && in.Float(object.fps);
            object.columns = static_cast<uint8_t>(columns);
            object.rows = static_cast<uint8_t>(rows);
        }
        if (!ok)
            return error = "bad object option '" + option + "'", false;
    }
    return true;
}

// Negative numbers are refused for positions as well as sizes. A disc with two numbers or with
// four fails: the loop runs short, or AtEnd finds the extra word.
bool ParseTarget(cLineReader& in, sLevelTarget& target, std::string& error)
{
    std::string shape;
    if (!in.Word(shape) || !kTargetShapes.count(shape))
        return error = "unknown target shape '" + shape + "'", false;
    auto [kind, valueCount] = kTargetShapes.at(shape);
    target.shape = kind;
    if (kind == eLevelTargetShape::Polygon)
        return in.Points(target.points) ||
               (error = "a target polygon needs at least three x,y points", false);
    target.values.resize(valueCount);
    for (float& value : target.values)
        if (!in.Float(value) || value < 0)
            return error = "target " + shape + " needs " + std::to_string(valueCount) + " numbers", false;
    return in.AtEnd() || (error = "too many numbers for target " + shape, false);
}

// A repeated picture, time, theme or seed replaces the earlier one, while each zone, target and
// object adds an entry. The entry is added before its words are read, so a failed statement leaves
// a half-filled one behind.
bool ParseStatement(const std::string& keyword, cLineReader& in, sLevelSource& source, std::string& error)
{
    sLevelRaw& record = source.record;
    if (keyword == "picture")
        return (in.Word(record.imageName) && in.AtEnd()) || (error = "picture needs one name", false);
    if (keyword == "time")
        return (in.Float(record.timeLimit) && IsLevelTimeLimit(record.timeLimit) && in.AtEnd()) ||
               (error = "time needs one number of seconds above 0 and below 6000", false);
    if (keyword == "theme")
        return (in.Word(source.theme) && in.AtEnd()) || (error = "theme needs one word", false);
    if (keyword == "seed")
        return (in.Unsigned(UINT32_MAX, source.seed) && in.AtEnd()) ||
               (error = "seed needs one number", false);
    if (keyword == "zone")
    {
        std::string list;
        if (!in.Word(list) || !kZoneListNames.count(list))
            return error = "zone needs impassable, slow or slower", false;
        auto& polygons = record.zones[kZoneListNames.at(list)];
        if (polygons.size() == 255)
            return error = "a zone list holds at most 255 polygons", false;
        return in.Points(polygons.emplace_back()) ||
               (error = "a zone needs at least three x,y points", false);
    }
    if (keyword == "target")
        return ParseTarget(in, source.targets.emplace_back(), error);
    if (keyword == "object")
        return ParseObject(in, record.objects.emplace_back(), error);
    error = "unknown statement '" + keyword + "'";
    return false;
}

// The bounds are inclusive: with margin 10, x may run from 51 to 970 and y from 45 to 614.
bool Inside(const sLevelPoint& p, float margin)
{
    return p.x >= kFieldLeft + margin && p.x <= kFieldRight - margin && p.y >= kFieldTop + margin &&
           p.y <= kFieldBottom - margin;
}

// Corners (or centre and reach) of a target, for the field test.
std::vector<sLevelPoint> TargetExtent(const sLevelTarget& target)
{
    // The indexes below rely on ParseTarget having sized the values for the shape.
    const std::vector<float>& v = target.values;
    switch (target.shape)
    {
    case eLevelTargetShape::Rect:
        return {{v[0], v[1]}, {v[0] + v[2], v[1] + v[3]}};
    case eLevelTargetShape::Disc:
    case eLevelTargetShape::Ring:
        // The corners of the bounding box are enough because the field is an upright rectangle; a
        // ring counts by its outer radius. A disc 100 100 50 gives 50,50 and 150,150.
        return {{v[0] - v[2], v[1] - v[2]}, {v[0] + v[2], v[1] + v[2]}};
    case eLevelTargetShape::Polygon:
        return target.points;
    }
    return {};
}

// CheckObjects adds 6 to this, so a dragon's centre must keep 25 pixels from the walls, a boss's
// 46 and any other kind's 6.
float MovingRadius(eObjectKind kind)
{
    switch (kind)
    {
    case eObjectKind_GreenDragon:
    case eObjectKind_BoneDragon:
    case eObjectKind_BlackDragon:
        return 19;
    case eObjectKind_Boss:
        return 40;
    default:
        return 0;
    }
}

// A decoration only must not cover the start point; anything else keeps its
// frame and a margin clear of it.
bool StartsOnStartPoint(const sLevelObject& object)
{
    float halfWidth = object.frameWidth / 2.0f, halfHeight = object.frameHeight / 2.0f;
    // Half the frame's diagonal covers the frame at any rotation. A 64 x 64 frame gives about 45.3
    // + 20, so the centre must be at least 65.3 pixels from the start point in x or in y.
    if (ObjectKindFromByte(object.kind) != eObjectKind_Decoration)
        halfWidth = halfHeight = std::hypot(halfWidth, halfHeight) + 20;
    return std::abs(object.x - kStartPoint.x) < halfWidth && std::abs(object.y - kStartPoint.y) < halfHeight;
}

// Decorations are drawn over the marker's line and the field's border, so on
// land the marker may cross they would hide both.
bool OnImpassableZone(const sLevelRaw& record, const sLevelPoint& centre)
{
    // Only the decoration's centre is tested, so its frame may reach past the polygon's edge.
    for (const sLevelPolygon& polygon : record.zones[0])
    {
        std::vector<sVector2> points;
        for (const sLevelPoint& p : polygon)
            points.push_back({p.x, p.y});
        if (PointInPolygon({centre.x, centre.y}, points.data(), static_cast<uint32_t>(points.size())))
            return true;
    }
    return false;
}

// Returns the first problem in record order, numbering objects from 1, or an empty string. The
// order of the objects matters, because a trigger can only use a catapult listed before it.
std::string CheckObjects(const sLevelRaw& record)
{
    int freeCatapults = 0;
    for (size_t i = 0; i < record.objects.size(); ++i)
    {
        const sLevelObject& object = record.objects[i];
        std::string which = "object " + std::to_string(i + 1) + " (" + object.textureName + ")";
        eObjectKind kind = ObjectKindFromByte(object.kind);
        sLevelPoint centre = {object.x, object.y};
        if (kind == eObjectKind_Trooper)
        {
            // A trooper is put on the field's first corner whatever the record says.
            if (centre != sLevelPoint{kFieldLeft, kFieldTop})
                return which + ": a trooper starts at 41,35";
            // The corner lies on the walls, so the margin test below would refuse every trooper.
            continue;
        }
        // A roaming monster touching a wall at the start could never move.
        if (!Inside(centre, MovingRadius(kind) + 6))
            return which + ": lies outside the field or too close to its wall";
        if (StartsOnStartPoint(object))
            return which + ": starts on the marker's start point";
        if (kind == eObjectKind_Decoration && !OnImpassableZone(record, centre))
            return which + ": a decoration must stand on an impassable zone";
        if (kind == eObjectKind_Catapult)
            ++freeCatapults;
        // Each trigger uses up one catapult. With catapult, trigger, trigger the count goes 1, 0,
        // and the second trigger finds 0 and fails.
        if (kind == eObjectKind_CatapultTrigger && freeCatapults-- == 0)
            return which + ": a trigger needs an earlier catapult of its own";
    }
    return std::string();
}

} // namespace

// Adds to whatever source already holds, so pass a fresh one. On failure it keeps the statements
// read so far.
bool ParseLevelSource(const std::string& text, const std::string& name, sLevelSource& source,
                      std::string& error)
{
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);)
    {
        // Counted before blank and comment lines are skipped, so the number matches the one an
        // editor shows.
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword))
            continue;
        cLineReader in(words);
        if (!ParseStatement(keyword, in, source, error))
        {
            error = name + ":" + std::to_string(number) + ": " + error;
            return false;
        }
    }
    // Names the first statement missing, without a line number. The seed is optional and stays at
    // its default of 0.
    const char* missing = source.record.imageName.empty() ? "picture"
                          : source.record.timeLimit <= 0  ? "time"
                          : source.theme.empty()          ? "theme"
                                                          : nullptr;
    if (missing)
    {
        error = name + ": no " + std::string(missing) + " statement";
        return false;
    }
    return true;
}

std::string CheckLevelSource(const sLevelSource& source)
{
    const sLevelRaw& record = source.record;
    if (LevelCompanionName(record.imageName).empty())
        return "picture name '" + record.imageName + "' needs a '.' and at most 125 characters";
    if (source.targets.empty())
        return "a stage needs target shapes (land to capture)";
    // Margin 0 lets a target touch the wall. Testing corners is enough for polygons too, since a
    // rectangle that holds all the corners holds the edges between them.
    for (const sLevelTarget& target : source.targets)
        for (const sLevelPoint& corner : TargetExtent(target))
            if (!Inside(corner, 0))
                return "a target reaches outside the field";
    // A zone on the wall would block the marker's glide along it (and the
    // marker starts on the wall).
    for (const auto& list : record.zones)
        for (const sLevelPolygon& polygon : list)
            for (const sLevelPoint& p : polygon)
                if (!Inside(p, 10))
                    return "a zone comes closer than 10 px to the field's wall";
    return CheckObjects(record);
}

bool LoadLevelSource(const std::string& path, sLevelSource& source, std::string& error)
{
    // Binary mode may leave a carriage return at the end of a line; reading by words drops it as
    // white space.
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    // An empty file adds nothing here, and parsing then reports the missing picture statement.
    text << in.rdbuf();
    return ParseLevelSource(text.str(), path, source, error);
}
