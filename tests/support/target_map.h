// What a player sees of the targets: the glowing shapes of the level picture (the stage's target
// mask) that the field still holds. A target pixel is still to take while it lies inside the field by
// the capture's own pixel rule (a pixel on a wall belongs to one side of it only).
//
// Counts of what a closed polygon would take, and the shapes left (groups of nearby pixels with
// their boxes), come from per-row sums made afresh whenever the field changes.
#pragma once

#include "platform/math.h"

#include <cstdint>
#include <vector>

class cGpuTexture;

class cTargetMap
{
  public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;
    // The side of the squares pixels are grouped in: shapes closer than this are one.
    static constexpr int kCell = 8;

    struct sShape
    {
        int minX = 0, minY = 0, maxX = 0, maxY = 0; // inclusive pixel box
        uint32_t pixels = 0;
    };

    // The stage's target mask, read through a read-only lock; false when it cannot be read.
    bool ReadMask(cGpuTexture& mask);
    // A mask of kWidth x kHeight bytes, row by row, non-zero on targets.
    void SetMask(std::vector<uint8_t> mask);
    // The field (closed) changed: what it still holds.
    void UpdateField(const std::vector<sVector2>& field);

    // Target pixels the field held at the stage start and holds now.
    uint32_t Total() const { return total; }
    uint32_t Remaining() const { return remaining; }
    // Remaining target pixels a closed polygon holds (by the capture's own pixel rule).
    uint32_t CountInside(const std::vector<sVector2>& polygon) const;
    // Whether the remaining target pixel (x, y) is still to take.
    bool IsRemaining(int x, int y) const;
    const std::vector<sShape>& Shapes() const { return shapes; }

  private:
    void FindShapes();
    uint32_t RowCount(int y, int from, int to) const;

    std::vector<uint8_t> mask;
    // Row y's remaining target pixels left of x: sums[y * (kWidth + 1) + x].
    std::vector<uint32_t> sums;
    std::vector<sShape> shapes;
    uint32_t total = 0;
    uint32_t remaining = 0;
    bool counted = false; // the field has been seen since the mask was set
};
