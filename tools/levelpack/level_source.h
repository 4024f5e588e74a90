#pragma once
// A stage's source text (content/levels/*.txt): the level record's fields and
// the recipe the level-picture generator paints from (theme, seed, target
// shapes; the zones and decorations it paints are the record's own).
//
// One statement a line, '#' starts a comment, points are written "x,y":
//   picture level05_2.tga          texture name of the level picture
//   time 240                       stage clock, seconds (above 0, below 6000)
//   theme marsh                    palette and scenery of the picture
//   seed 502                       the painter's random seed
//   zone impassable|slow|slower x,y x,y x,y ...
//   target rect LEFT TOP WIDTH HEIGHT
//   target disc CX CY RADIUS
//   target ring CX CY OUTER INNER
//   target polygon x,y x,y x,y ...
//   object KIND TEXTURE X Y [rotation DEG] [frame W H] [sheet COLUMNS ROWS FPS]
// KIND is decoration, green_dragon, tower, trooper, trigger, catapult,
// bone_dragon, black_dragon or boss. Targets are where the picture is opaque
// (alpha 255): the land the player must capture.

#include "game/level_raw.h"

#include <cstdint>
#include <string>
#include <vector>

enum class eLevelTargetShape
{
    Rect,
    Disc,
    Ring,
    Polygon,
};

struct sLevelTarget
{
    eLevelTargetShape shape = eLevelTargetShape::Rect;
    // rect: left, top, width, height; disc: cx, cy, radius; ring: cx, cy,
    // outer, inner radius.
    std::vector<float> values;
    std::vector<sLevelPoint> points; // polygon
};

struct sLevelSource
{
    sLevelRaw record;
    std::string theme;
    uint32_t seed = 0;
    std::vector<sLevelTarget> targets;
};

// Parses a source text. On failure returns false and sets error to
// "name:line: what is wrong" (name is how the caller calls the text).
bool ParseLevelSource(const std::string& text, const std::string& name, sLevelSource& source,
                      std::string& error);

// Checks what the game relies on but the format cannot say: the picture has a
// companion, there are targets, everything lies in the field, the moving
// monsters start clear of the walls and nothing starts on the marker's start
// point, every decoration stands on an impassable zone, and every trigger has
// an earlier catapult to pair with. Empty when
// the stage is sound, otherwise the first problem.
std::string CheckLevelSource(const sLevelSource& source);

// Reads and parses a source file; false with error set when it cannot.
bool LoadLevelSource(const std::string& path, sLevelSource& source, std::string& error);
