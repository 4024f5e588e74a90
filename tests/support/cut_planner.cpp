#include "support/cut_planner.h"

#include "game/field_split.h"
#include "support/cut_router.h"
#include "support/threat_forecast.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace
{

// How far round a target a cut keeps, how near the line may pass a tower or an egg, and how close
// to a wall corner a cut may start (a start by the corner would glide along the other wall).
constexpr int kMargin = 4;
constexpr float kObstacleClearance = 4;
constexpr float kCornerClearance = 3;
constexpr float kZoneSampling = 3;
constexpr float kSlowFactor = 0.7f, kSlowerFactor = 0.5f;
// Shapes larger than this are also cut in pieces no larger (a big target is taken a piece at a time).
constexpr int kPieceSize = 90;
// With no target left the field itself is cut in pieces this large.
constexpr int kLandPiece = 120;
// The cuts kept: the best so many of all, and as many of those under each of three lengths.
constexpr size_t kMostCuts = 40;
constexpr float kLongLine = 4, kShortLine = 2.5f, kShorterLine = 1.5f;
constexpr float kUsefulLand = 5000;

struct sBox
{
    int x0, y0, x1, y1; // the cut's corners stand on these lines
};

bool Straight(const sVector2& a, const sVector2& b)
{
    return a.x == b.x || a.y == b.y;
}

bool NearVertex(const tField& field, const sVector2& point)
{
    for (const sVector2& vertex : field)
        if (Distance(vertex, point) < kCornerClearance)
            return true;
    return false;
}

// The line's legs keep clear of what kills it when touched and of the impassable zones.
bool ClearWay(const sStageView& view, const std::vector<sVector2>& points)
{
    for (const auto& [centre, radius] : view.obstacles)
        if (DistanceToPolyline(centre, points.data(), points.size()) <= radius + kObstacleClearance)
            return false;
    for (size_t i = 1; i < points.size(); ++i)
    {
        const float length = Distance(points[i - 1], points[i]);
        for (float at = 0; at <= length; at += kZoneSampling)
            if (InsideAny(view.zones[0], points[i - 1] + (points[i] - points[i - 1]) * (at / length)))
                return false;
    }
    return true;
}

// The seconds of line at each point.
std::vector<float> LineTimes(const sStageView& view, const std::vector<sVector2>& points, float& length)
{
    std::vector<float> times(1, 0.0f);
    length = 0;
    for (size_t i = 1; i < points.size(); ++i)
    {
        const float leg = Distance(points[i - 1], points[i]);
        float seconds = 0;
        for (float at = 0; at < leg; at += kZoneSampling)
        {
            const float piece = std::min(kZoneSampling, leg - at);
            const sVector2 p = points[i - 1] + (points[i] - points[i - 1]) * ((at + piece / 2) / leg);
            seconds += piece / (view.markerSpeed * ZoneSpeedFactor(view, p));
        }
        length += leg;
        times.push_back(times.back() + seconds);
    }
    return times;
}

// What a cut of these points captures and what that is worth.
bool Evaluate(const sStageView& view, const cTargetMap& targets, sCut& cut)
{
    sFieldSplit split;
    if (!SplitField(view.field, cut.points.data(), uint32_t(cut.points.size()), cut.startEdge, cut.endEdge,
                    split))
        return false;
    cut.captured = std::move(split.captured);
    cut.area = split.capturedArea;
    cut.targets = targets.CountInside(cut.captured);
    const auto inside = [&](const std::vector<sVector2>& things)
    {
        return int(
            std::count_if(things.begin(), things.end(),
                          [&](const sVector2& p)
                          { return PointInPolygon(p, cut.captured.data(), uint32_t(cut.captured.size())); }));
    };
    cut.tokens = inside(view.tokens);
    cut.towers = inside(view.towers);
    cut.triggers = inside(view.triggers);
    cut.times = LineTimes(view, cut.points, cut.length);
    // A token, a tower or a trigger taken is worth a share of the stage's targets: a power-up may
    // be a life or a freeze, a tower gone shoots no more, a trigger sends a catapult at one. Free
    // land taken counts a little: it brings the wall nearer the targets left.
    const float total = float(std::max<uint32_t>(targets.Total(), 1));
    // With no target left to see, the stage is won by the land: more than 97 % of the field.
    const float landWorth = targets.Remaining() == 0 ? 1.0f : 0.01f;
    cut.value = float(cut.targets) + landWorth * split.capturedArea +
                float(cut.tokens) * std::max(300.0f, 0.03f * total) +
                float(cut.towers) * std::max(500.0f, 0.05f * total) +
                float(cut.triggers) * std::max(500.0f, 0.06f * total);
    return true;
}

void AddShapes(const sStageView& view, const cTargetMap& targets, const sBox& b, std::vector<sCut>& cuts)
{
    const float x0 = float(b.x0), y0 = float(b.y0), x1 = float(b.x1), y1 = float(b.y1);
    const float cx = std::round((x0 + x1) / 2), cy = std::round((y0 + y1) / 2);
    struct sShape
    {
        std::vector<sVector2> corners;
        int firstWay, lastWay;
    };
    const sShape shapes[] = {
        // U from each wall, both ways round.
        {{{x0, y1}, {x1, y1}}, 2, 0},
        {{{x1, y1}, {x0, y1}}, 2, 0},
        {{{x0, y0}, {x1, y0}}, 0, 2},
        {{{x1, y0}, {x0, y0}}, 0, 2},
        {{{x1, y0}, {x1, y1}}, 1, 3},
        {{{x1, y1}, {x1, y0}}, 1, 3},
        {{{x0, y0}, {x0, y1}}, 3, 1},
        {{{x0, y1}, {x0, y0}}, 3, 1},
        // L from each corner, either leg first.
        {{{x1, y1}}, 2, 3},
        {{{x1, y1}}, 1, 0},
        {{{x0, y1}}, 2, 1},
        {{{x0, y1}}, 3, 0},
        {{{x1, y0}}, 0, 3},
        {{{x1, y0}}, 1, 2},
        {{{x0, y0}}, 0, 1},
        {{{x0, y0}}, 3, 2},
        // Straight past each side, from either end.
        {{{x0, cy}}, 2, 2},
        {{{x0, cy}}, 0, 0},
        {{{x1, cy}}, 2, 2},
        {{{x1, cy}}, 0, 0},
        {{{cx, y0}}, 1, 1},
        {{{cx, y0}}, 3, 3},
        {{{cx, y1}}, 1, 1},
        {{{cx, y1}}, 3, 3},
    };
    for (const sShape& shape : shapes)
    {
        sCut cut;
        if (MakeCut(view, targets, shape.corners, shape.firstWay, shape.lastWay, cut))
            cuts.push_back(std::move(cut));
    }
}

sBox BoxAround(const cTargetMap::sShape& shape)
{
    return {shape.minX - kMargin, shape.minY - kMargin, shape.maxX + 1 + kMargin, shape.maxY + 1 + kMargin};
}

sBox BoxAround(const sVector2& centre, float reach)
{
    const int r = int(std::ceil(reach));
    return {int(centre.x) - r, int(centre.y) - r, int(centre.x) + r + 1, int(centre.y) + r + 1};
}

// The boxes worth cutting round: each shape left, two shapes together, halves of a big shape, and
// the tokens, triggers and towers.
std::vector<sBox> Boxes(const sStageView& view, const cTargetMap& targets)
{
    std::vector<sBox> boxes;
    const std::vector<cTargetMap::sShape>& shapes = targets.Shapes();
    for (size_t i = 0; i < shapes.size(); ++i)
    {
        const sBox box = BoxAround(shapes[i]);
        boxes.push_back(box);
        for (size_t j = i + 1; j < shapes.size() && shapes.size() <= 10; ++j)
        {
            const sBox other = BoxAround(shapes[j]);
            boxes.push_back({std::min(box.x0, other.x0), std::min(box.y0, other.y0),
                             std::max(box.x1, other.x1), std::max(box.y1, other.y1)});
        }
        const int width = box.x1 - box.x0, height = box.y1 - box.y0;
        const int columns = (width + kPieceSize - 1) / kPieceSize,
                  rows = (height + kPieceSize - 1) / kPieceSize;
        if (columns * rows > 1)
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    boxes.push_back({box.x0 + width * column / columns, box.y0 + height * row / rows,
                                     box.x0 + width * (column + 1) / columns,
                                     box.y0 + height * (row + 1) / rows});
    }
    if (shapes.empty() && !view.field.empty())
    {
        // No target left: pieces of the field itself.
        int x0 = 1024, y0 = 768, x1 = 0, y1 = 0;
        for (const sVector2& p : view.field)
        {
            x0 = std::min(x0, int(p.x));
            y0 = std::min(y0, int(p.y));
            x1 = std::max(x1, int(p.x));
            y1 = std::max(y1, int(p.y));
        }
        for (int y = y0; y < y1; y += kLandPiece)
            for (int x = x0; x < x1; x += kLandPiece)
                boxes.push_back({x, y, std::min(x + kLandPiece, x1), std::min(y + kLandPiece, y1)});
    }
    for (const sVector2& token : view.tokens)
        boxes.push_back(BoxAround(token, 12));
    for (const sVector2& trigger : view.triggers)
        boxes.push_back(BoxAround(trigger, 10));
    for (const auto& [centre, radius] : view.obstacles)
        if (std::find(view.towers.begin(), view.towers.end(), centre) != view.towers.end())
            boxes.push_back(BoxAround(centre, radius + kObstacleClearance + 3));
    return boxes;
}

} // namespace

float ZoneSpeedFactor(const sStageView& view, const sVector2& point)
{
    if (InsideAny(view.zones[1], point))
        return kSlowFactor;
    if (InsideAny(view.zones[2], point))
        return kSlowerFactor;
    return 1;
}

bool MakeCut(const sStageView& view, const cTargetMap& targets, const std::vector<sVector2>& corners,
             int firstWay, int lastWay, sCut& cut)
{
    const tField& field = view.field;
    if (corners.empty() || field.size() < 4)
        return false;
    for (const sVector2& corner : corners)
        if (!PointInPolygon(corner, field.data(), uint32_t(field.size())) || NearWall(field, corner, 2))
            return false;
    sVector2 start, end;
    if (!RunToWall(field, corners.front(), OppositeWay(firstWay), start, cut.startEdge) ||
        NearVertex(field, start))
        return false;
    cut.points.assign(1, start);
    const bool straight = corners.size() == 1 && firstWay == lastWay;
    if (!straight)
        cut.points.insert(cut.points.end(), corners.begin(), corners.end());
    if (!RunToWall(field, cut.points.back(), lastWay, end, cut.endEdge))
        return false;
    cut.points.push_back(end);
    cut.ways.clear();
    for (size_t i = 1; i < cut.points.size(); ++i)
    {
        const sVector2 &a = cut.points[i - 1], &b = cut.points[i];
        if (!Straight(a, b) || a == b || (i + 1 < cut.points.size() && CrossesWall(field, a, b)))
            return false;
        cut.ways.push_back(WayBetween(a, b));
    }
    if (cut.ways.front() != firstWay || cut.ways.back() != lastWay)
        return false;
    return ClearWay(view, cut.points) && Evaluate(view, targets, cut);
}

bool FinishCut(const sStageView& view, const cTargetMap& targets, const std::vector<sVector2>& drawn, int way,
               sCut& cut)
{
    const tField& field = view.field;
    // A corner just made stands where the marker stands: it adds no segment.
    std::vector<sVector2> line = drawn;
    while (line.size() > 2 && line[line.size() - 2] == line.back())
        line.erase(line.end() - 2);
    if (line.size() < 2 || line.front() == line.back())
        return false;
    const sVector2 tip = line.back();
    sVector2 end;
    if (!RunToWall(field, tip, way, end, cut.endEdge))
        return false;
    cut.startEdge = WallEdgeAt(field, line.front());
    if (!cut.startEdge)
        return false;
    // Back along the last segment is no way to the wall; the new leg may not cross the line drawn, but
    // for the segment it goes on from.
    if (way == OppositeWay(WayBetween(line[line.size() - 2], tip)))
        return false;
    for (size_t i = 1; i + 1 < line.size(); ++i)
        if (SegmentDistance(line[i - 1], line[i], tip, end) < 1)
            return false;
    cut.points = line;
    if (WayBetween(line[line.size() - 2], tip) == way)
        cut.points.back() = end; // straight on: no corner
    else
        cut.points.push_back(end);
    cut.ways.clear();
    for (size_t i = 1; i < cut.points.size(); ++i)
        cut.ways.push_back(WayBetween(cut.points[i - 1], cut.points[i]));
    const std::vector<sVector2> leg = {tip, end};
    return ClearWay(view, leg) && Evaluate(view, targets, cut);
}

std::vector<sCut> PlanCuts(const sStageView& view, const cTargetMap& targets)
{
    std::vector<sCut> cuts;
    for (const sBox& box : Boxes(view, targets))
    {
        const size_t before = cuts.size();
        AddShapes(view, targets, box, cuts);
        // Where no straight shape reaches the box (a maze of zones, towers in the way), a line routed
        // round it.
        const bool reached = std::any_of(cuts.begin() + std::ptrdiff_t(before), cuts.end(),
                                         [](const sCut& c) { return c.targets > 0; });
        sCut routed;
        if (!reached && RouteCutAround(view, targets, box.x0, box.y0, box.x1, box.y1, routed))
            cuts.push_back(std::move(routed));
    }
    // The same line found from two boxes is planned once.
    std::set<std::vector<std::tuple<float, float>>> seen;
    std::vector<sCut> unique;
    for (sCut& cut : cuts)
    {
        // A cut taking no target, token, trigger or tower is only worth it for a good piece of land.
        if (cut.targets == 0 && cut.tokens + cut.towers + cut.triggers == 0 && cut.area < kUsefulLand)
            continue;
        std::vector<std::tuple<float, float>> key;
        for (const sVector2& p : cut.points)
            key.emplace_back(p.x, p.y);
        if (seen.insert(key).second)
            unique.push_back(std::move(cut));
    }
    // The best by worth per second, and the best of the short ones: near a tower or a monster only a
    // short line may be safe.
    std::vector<sCut> kept;
    for (const float longest : {1e9f, kLongLine, kShortLine, kShorterLine})
    {
        std::vector<sCut*> fitting;
        for (sCut& cut : unique)
            if (!cut.points.empty() && cut.times.back() <= longest)
                fitting.push_back(&cut);
        std::sort(fitting.begin(), fitting.end(),
                  [](const sCut* a, const sCut* b)
                  { return a->value / (a->times.back() + 0.5f) > b->value / (b->times.back() + 0.5f); });
        for (size_t i = 0; i < fitting.size() && i < kMostCuts; ++i)
            kept.push_back(std::move(*fitting[i]));
    }
    std::sort(kept.begin(), kept.end(),
              [](const sCut& a, const sCut& b)
              { return a.value / (a.times.back() + 0.5f) > b.value / (b.times.back() + 0.5f); });
    return kept;
}
