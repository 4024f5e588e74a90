/*
 * Turns a target mask into per-row running sums of the target pixels that the field still holds,
 * so counting any stretch of a row is one subtraction. A mask comes in first, through ReadMask or
 * SetMask, and clears all counts; UpdateField then rebuilds the sums from mask and field and
 * regroups the shapes. RowCount is the one reader of the sums, and the polygon count, the
 * single-pixel test and the grouping all go through it.
 */
#include "support/target_map.h"

#include "game/polygon_pixels.h"
#include "platform/gpu.h"

#include <algorithm>
#include <utility>

namespace
{

struct sRun
{
    int32_t from, to; // to excluded
};

using tRows = std::vector<std::vector<sRun>>;

// The runs of each row that lie inside the polygon.
tRows InsideRuns(const std::vector<sVector2>& polygon)
{
    tRows rows(cTargetMap::kHeight);
    sPixelBox box = PolygonPixelBox(polygon.data(), uint32_t(polygon.size()));
    // The callback below indexes rows by y unchecked, so a polygon reaching past the picture is
    // cut to it first.
    box.left = std::max(box.left, 0);
    box.top = std::max(box.top, 0);
    box.right = std::min(box.right + 1, int32_t(cTargetMap::kWidth));
    box.bottom = std::min(box.bottom + 1, int32_t(cTargetMap::kHeight));
    ForEachInsideRun(box, polygon.data(), uint32_t(polygon.size()),
                     [&](int32_t y, int32_t x0, int32_t x1) {
                         rows[size_t(y)].push_back({x0, x1});
                     });
    return rows;
}

} // namespace

bool cTargetMap::ReadMask(cGpuTexture& texture)
{
    sLockedRect locked;
    // A failed lock leaves the previous mask and counts as they were.
    if (texture.Lock(nullptr, &locked, eTextureLock::ReadOnly) != eGpuResult::Ok)
        return false;
    std::vector<uint8_t> bits(size_t(kWidth) * kHeight);
    // A smaller texture leaves the rest of the mask zero; a larger one is cropped.
    const int width = std::min(int(texture.GetWidth()), kWidth),
              height = std::min(int(texture.GetHeight()), kHeight);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bits[size_t(y) * kWidth + size_t(x)] =
                (locked.bits[size_t(y) * (locked.pitch / 4) + size_t(x)] >> 24) == 0xFF;
    texture.Unlock();
    SetMask(std::move(bits));
    return true;
}

void cTargetMap::SetMask(std::vector<uint8_t> bits)
{
    mask = std::move(bits);
    // Pads a short mask with zeros or cuts a long one, as UpdateField reads it without bounds
    // checks.
    mask.resize(size_t(kWidth) * kHeight);
    total = 0;
    remaining = 0;
    // Makes the next UpdateField take a new total.
    counted = false;
    sums.assign(size_t(kWidth + 1) * kHeight, 0);
    shapes.clear();
}

void cTargetMap::UpdateField(const std::vector<sVector2>& field)
{
    const tRows inside = InsideRuns(field);
    remaining = 0;
    for (int y = 0; y < kHeight; ++y)
    {
        uint32_t* row = &sums[size_t(y) * (kWidth + 1)];
        // Marking pixels instead of adding up runs counts a pixel once even if runs overlap.
        std::vector<uint8_t> in(kWidth, 0);
        for (const sRun& run : inside[size_t(y)])
            for (int32_t x = std::max(run.from, 0); x < std::min(run.to, int32_t(kWidth)); ++x)
                in[size_t(x)] = 1;
        const uint8_t* bits = &mask[size_t(y) * kWidth];
        row[0] = 0;
        // With targets at x = 1 and 2 inside the field, the row starts 0, 0, 1, 2, so RowCount(y,
        // 1, 3) gives 2 - 0 = 2.
        for (int x = 0; x < kWidth; ++x)
            row[x + 1] = row[x] + uint32_t(in[size_t(x)] && bits[x]);
        remaining += row[kWidth];
    }
    // Only the first field after a new mask sets the total; later ones change just what remains.
    if (!counted)
        total = remaining;
    counted = true;
    // Must follow the loop, since the grouping reads the finished sums.
    FindShapes();
}

uint32_t cTargetMap::RowCount(int y, int from, int to) const
{
    // Ranges partly off the picture count their visible part; reversed or wholly outside ones
    // count 0.
    from = std::clamp(from, 0, kWidth);
    to = std::clamp(to, 0, kWidth);
    if (y < 0 || y >= kHeight || from >= to)
        return 0;
    const uint32_t* row = &sums[size_t(y) * (kWidth + 1)];
    return row[to] - row[from];
}

bool cTargetMap::IsRemaining(int x, int y) const
{
    return RowCount(y, x, x + 1) != 0;
}

uint32_t cTargetMap::CountInside(const std::vector<sVector2>& polygon) const
{
    // The sums are empty until a mask is set.
    if (polygon.size() < 4 || sums.empty())
        return 0;
    sPixelBox box = PolygonPixelBox(polygon.data(), uint32_t(polygon.size()));
    box.left = std::max(box.left, 0);
    box.top = std::max(box.top, 0);
    box.right = std::min(box.right + 1, int32_t(kWidth));
    box.bottom = std::min(box.bottom + 1, int32_t(kHeight));
    uint32_t count = 0;
    ForEachInsideRun(box, polygon.data(), uint32_t(polygon.size()),
                     [&](int32_t y, int32_t x0, int32_t x1) { count += RowCount(y, x0, x1); });
    return count;
}

void cTargetMap::FindShapes()
{
    // 1024 / 8 = 128 columns and 768 / 8 = 96 rows, without remainder, so no pixel falls outside
    // the squares.
    constexpr int columns = kWidth / kCell, rows = kHeight / kCell;
    // Each square's box of remaining pixels.
    std::vector<sShape> cells(size_t(columns) * rows);
    for (int cy = 0; cy < rows; ++cy)
        for (int cx = 0; cx < columns; ++cx)
        {
            sShape& cell = cells[size_t(cy) * columns + size_t(cx)];
            // An inverted box, so the first pixel found sets all four sides.
            cell.minX = kWidth;
            cell.minY = kHeight;
            cell.maxX = cell.maxY = -1;
            for (int y = cy * kCell; y < (cy + 1) * kCell; ++y)
            {
                const uint32_t n = RowCount(y, cx * kCell, (cx + 1) * kCell);
                if (n == 0)
                    continue;
                cell.pixels += n;
                cell.minY = std::min(cell.minY, y);
                cell.maxY = std::max(cell.maxY, y);
                for (int x = cx * kCell; x < (cx + 1) * kCell; ++x)
                    if (IsRemaining(x, y))
                    {
                        cell.minX = std::min(cell.minX, x);
                        cell.maxX = std::max(cell.maxX, x);
                    }
            }
        }
    // Squares touching (also corner to corner) make one shape.
    shapes.clear();
    std::vector<uint8_t> seen(cells.size(), 0);
    std::vector<int> queue;
    for (size_t start = 0; start < cells.size(); ++start)
    {
        if (seen[start] || cells[start].pixels == 0)
            continue;
        sShape shape{kWidth, kHeight, -1, -1, 0};
        queue.assign(1, int(start));
        // Marked when queued, not when visited, so no square is queued twice and its pixels added
        // twice.
        seen[start] = 1;
        while (!queue.empty())
        {
            const int index = queue.back();
            queue.pop_back();
            const sShape& cell = cells[size_t(index)];
            shape.minX = std::min(shape.minX, cell.minX);
            shape.minY = std::min(shape.minY, cell.minY);
            shape.maxX = std::max(shape.maxX, cell.maxX);
            shape.maxY = std::max(shape.maxY, cell.maxY);
            shape.pixels += cell.pixels;
            const int cx = index % columns, cy = index / columns;
            // Pixels at x = 0 and 15 lie in neighbouring squares and join; those at 7 and 16 have
            // a whole square between them and need others to link them.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    const int nx = cx + dx, ny = cy + dy;
                    // Without this check, column -1 would wrap to the end of the row above.
                    if (nx < 0 || ny < 0 || nx >= columns || ny >= rows)
                        continue;
                    const size_t next = size_t(ny) * columns + size_t(nx);
                    if (!seen[next] && cells[next].pixels)
                    {
                        seen[next] = 1;
                        queue.push_back(int(next));
                    }
                }
        }
        shapes.push_back(shape);
    }
}
