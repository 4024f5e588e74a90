#include "support/cut_router.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace
{

constexpr int kSquare = 8;
constexpr int kColumns = 1024 / kSquare, kRows = 768 / kSquare;
// What a square costs to cross, in squares, by its zone; and a turn.
constexpr int kPlainCost = 2, kSlowCost = 3, kSlowerCost = 4, kTurnCost = 6;
// How far from the wall a square of the line's way must lie, and how near it a square lies that the
// line may start or end from.
constexpr float kWallKeep = 6, kWallReach = 10;
constexpr float kObstacleKeep = 6;
constexpr float kAnchorAway = 120;

int Index(int column, int row)
{
    return row * kColumns + column;
}

sVector2 Centre(int column, int row)
{
    return {float(column * kSquare + kSquare / 2), float(row * kSquare + kSquare / 2)};
}

struct sGrid
{
    std::vector<uint8_t> cost;     // 0: not crossed
    std::vector<uint8_t> byWall;   // the line may start or end here
    std::vector<uint8_t> wallBack; // bit way: the wall lies within reach the opposite way
};

sGrid MakeGrid(const sStageView& view, int x0, int y0, int x1, int y1)
{
    sGrid grid;
    grid.cost.assign(size_t(kColumns) * kRows, 0);
    grid.byWall.assign(grid.cost.size(), 0);
    grid.wallBack.assign(grid.cost.size(), 0);
    const tField& field = view.field;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
        {
            const sVector2 c = Centre(column, row);
            if (!PointInPolygon(c, field.data(), uint32_t(field.size())))
                continue;
            // Out of the box, which holds the target with a margin; the square's corners as well as its
            // centre off a zone, so a line through it keeps off the zone.
            bool blocked = c.x >= float(x0) && c.x <= float(x1) && c.y >= float(y0) && c.y <= float(y1);
            for (const float dx : {-0.5f, 0.5f})
                for (const float dy : {-0.5f, 0.5f})
                    blocked = blocked || InsideAny(view.zones[0], c + sVector2{dx * kSquare, dy * kSquare});
            for (const auto& [centre, radius] : view.obstacles)
                blocked = blocked || Distance(centre, c) <= radius + kObstacleKeep + kSquare / 2;
            if (blocked)
                continue;
            const size_t i = size_t(Index(column, row));
            const float wall = view.wallDistances.At(c);
            if (wall <= kWallReach)
            {
                grid.byWall[i] = 1;
                for (int way = 0; way < kWayCount; ++way)
                {
                    sVector2 hit;
                    uint32_t edge;
                    if (RunToWall(field, c, OppositeWay(way), hit, edge) && Distance(hit, c) <= kWallReach)
                        grid.wallBack[i] |= uint8_t(1 << way);
                }
            }
            if (wall > kWallKeep)
                grid.cost[i] = InsideAny(view.zones[1], c)   ? kSlowCost
                               : InsideAny(view.zones[2], c) ? kSlowerCost
                                                             : kPlainCost;
        }
    return grid;
}

} // namespace

bool RouteCutAround(const sStageView& view, const cTargetMap& targets, int x0, int y0, int x1, int y1,
                    sCut& cut)
{
    const tField& field = view.field;
    const sVector2 middle{float(x0 + x1) / 2, float(y0 + y1) / 2};
    if (!PointInPolygon(middle, field.data(), uint32_t(field.size())))
        return false;
    const sGrid grid = MakeGrid(view, x0, y0, x1, y1);
    // The anchor: a point the cut must leave on the other side. Deep in the field and away from the
    // box, so that no short line could part it off instead.
    sVector2 anchor = middle;
    float deepest = -1;
    for (int row = 2; row < kRows; row += 3)
        for (int column = 2; column < kColumns; column += 3)
        {
            const sVector2 c = Centre(column, row);
            const float away = Distance(c, middle);
            if (away < kAnchorAway || !grid.cost[size_t(Index(column, row))])
                continue;
            const float depth = view.wallDistances.At(c) + 0.5f * std::min(away, 400.0f);
            if (depth > deepest)
            {
                deepest = depth;
                anchor = c;
            }
        }
    if (deepest < 0)
        return false;
    // The curve from the box to the anchor runs between the squares: across from the box's corner of
    // squares to the anchor's column, then up or down to the anchor's row. A move that steps over it
    // flips the count.
    const int mc = int(middle.x) / kSquare + 1, mr = int(middle.y) / kSquare + 1;
    const int ac = int(anchor.x) / kSquare + 1, ar = int(anchor.y) / kSquare + 1;
    const auto crosses = [&](int column, int row, int way)
    {
        if (way % 2 == 0)
        {
            // Up or down between rows mr - 1 and mr, in a column under the curve's run across.
            const int upper = way == 2 ? row : row - 1;
            return upper == mr - 1 && column >= std::min(mc, ac) && column < std::max(mc, ac);
        }
        // Across between columns ac - 1 and ac, in a row beside the curve's run up or down.
        const int left = way == 1 ? column : column - 1;
        return left == ac - 1 && row >= std::min(mr, ar) && row < std::max(mr, ar);
    };

    static constexpr int kDx[kWayCount] = {0, 1, 0, -1}, kDy[kWayCount] = {-1, 0, 1, 0};
    // States: square, way moved into it, crossings odd. Costs are small whole numbers: a bucket queue.
    const size_t states = size_t(kColumns) * kRows * kWayCount * 2;
    std::vector<int> best(states, INT_MAX), from(states, -1);
    std::vector<std::vector<int>> buckets(1);
    const auto state = [](int square, int way, int odd) { return (square * kWayCount + way) * 2 + odd; };
    const auto push = [&](int s, int cost, int parent)
    {
        if (cost >= best[size_t(s)])
            return;
        best[size_t(s)] = cost;
        from[size_t(s)] = parent;
        if (size_t(cost) >= buckets.size())
            buckets.resize(size_t(cost) + 1);
        buckets[size_t(cost)].push_back(s);
    };
    // The line leaves the wall from a square by it, away from the wall.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
        {
            const int square = Index(column, row);
            if (!grid.byWall[size_t(square)])
                continue;
            for (int way = 0; way < kWayCount; ++way)
                if (grid.wallBack[size_t(square)] >> way & 1)
                    push(state(square, way, 0), 0, -1);
        }
    int goal = -1;
    for (size_t cost = 0; cost < buckets.size() && goal < 0; ++cost)
        for (size_t k = 0; k < buckets[cost].size() && goal < 0; ++k)
        {
            const int s = buckets[cost][k];
            if (best[size_t(s)] != int(cost))
                continue;
            const int odd = s % 2, way = (s / 2) % kWayCount, square = s / 2 / kWayCount;
            const int column = square % kColumns, row = square / kColumns;
            for (int next = 0; next < kWayCount; ++next)
            {
                if (next == OppositeWay(way))
                    continue;
                const int nc = column + kDx[next], nr = row + kDy[next];
                if (nc < 0 || nr < 0 || nc >= kColumns || nr >= kRows)
                    continue;
                const int n = Index(nc, nr);
                const int nodd = odd ^ int(crosses(column, row, next));
                const int step = (next != way ? kTurnCost : 0);
                // The end: a square by the wall with the wall straight on, the box parted off.
                if (nodd && grid.byWall[size_t(n)] && (grid.wallBack[size_t(n)] >> OppositeWay(next) & 1) &&
                    cost > 0)
                {
                    goal = state(n, next, 1);
                    from[size_t(goal)] = s;
                    break;
                }
                if (grid.cost[size_t(n)])
                    push(state(n, next, nodd), int(cost) + grid.cost[size_t(n)] + step, s);
            }
        }
    if (goal < 0)
        return false;
    // The squares' centres where the way turns are the cut's corners.
    std::vector<int> path;
    for (int s = goal; s >= 0; s = from[size_t(s)])
        path.push_back(s);
    std::reverse(path.begin(), path.end());
    const auto wayOf = [&](size_t i) { return (path[i] / 2) % kWayCount; };
    const auto centreOf = [&](size_t i)
    {
        const int square = path[i] / 2 / kWayCount;
        return Centre(square % kColumns, square / kColumns);
    };
    std::vector<sVector2> corners;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        if (wayOf(i + 1) != wayOf(i))
            corners.push_back(centreOf(i));
    if (corners.empty())
        corners.push_back(centreOf(0));
    return MakeCut(view, targets, corners, wayOf(0), wayOf(path.size() - 1), cut);
}
