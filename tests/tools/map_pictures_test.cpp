// The world-map pictures against the region table the menu hit-tests: every
// region's marker point lies in its own outline only, and every overlay,
// drawn at its corner, covers its region and nothing beyond its glow.
#include "framework/geometry.h"
#include "frontend/map_regions.h"
#include "platform/image.h"
#include "support/run_textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The outlines lie back to back in one point array, so a region starts at the sum of the counts
// before it. With counts 5 and 7 in front, region 2 starts at point 12.
std::vector<sVector2> Outline(int region) {
    uint32_t first = 0;
    for (int r = 0; r < region; ++r) first += g_MapOutlineCounts[r];
    std::vector<sVector2> points;
    for (uint32_t i = 0; i < g_MapOutlineCounts[region]; ++i)
        points.push_back({float(g_MapOutlinePoints[first + i].x), float(g_MapOutlinePoints[first + i].y)});
    return points;
}

double EdgeDistance(const std::vector<sVector2>& outline, double x, double y) {
    double best = 1e18;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        double ax = outline[j].x, ay = outline[j].y, dx = outline[i].x - ax, dy = outline[i].y - ay;
        double len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(ax + t * dx - x, ay + t * dy - y));
    }
    return best;
}

sImage Load(const std::string& name) { return testsupport::LoadRunTexture(name + ".tga"); }

TEST(MapPicturesTest, EachRegionPointLiesInItsOwnOutlineOnly) {
    uint32_t total = 0;
    for (uint32_t count : g_MapOutlineCounts) total += count;
    // The counts must use up the point array exactly, otherwise Outline() would read past its end
    // or leave points that belong to no region.
    EXPECT_EQ(total, std::size(g_MapOutlinePoints));
    for (int r = 0; r < kMapRegionCount; ++r) {
        sVector2 point{float(g_MapIconAnchors[r][0] + 32), float(g_MapIconAnchors[r][1] + 32)};
        for (int other = 0; other < kMapRegionCount; ++other) {
            std::vector<sVector2> outline = Outline(other);
            // Expecting equality with other == r checks both directions at once: inside its own
            // outline, outside the rest.
            EXPECT_EQ(PointInPolygon(point, outline.data(), uint32_t(outline.size())), other == r)
                << "point of region " << r << " against outline " << other;
        }
    }
}

// Opaque well inside the outline, clear further than the glow (8 px) outside it.
TEST(MapPicturesTest, OverlaysCoverTheirRegionsAndStayWithinTheGlow) {
    for (int r = 0; r < kMapRegionCount; ++r) {
        // Regions count from 0 but the picture names from 1, so region 0 is "sz_1".
        sImage overlay = Load("sz_" + std::to_string(r + 1));
        if (overlay.texels.empty()) continue;
        std::vector<sVector2> outline = Outline(r);
        int holes = 0, strays = 0, covered = 0;
        for (uint32_t y = 0; y < overlay.height; ++y)
            for (uint32_t x = 0; x < overlay.width; ++x) {
                uint32_t alpha = overlay.texels[size_t(y) * overlay.width + x] >> 24;
                // The overlay's corner moves the pixel into map coordinates, and the added half
                // takes its centre.
                double mx = g_MapOverlayCorners[r][0] + x + 0.5, my = g_MapOverlayCorners[r][1] + y + 0.5;
                bool inside = PointInPolygon({float(mx), float(my)}, outline.data(), uint32_t(outline.size()));
                double edge = EdgeDistance(outline, mx, my);
                // Pixels up to 3 px inside the edge or 9 px outside it are not judged, which
                // leaves room for a soft border and the glow.
                if (inside && edge > 3) {
                    ++covered;
                    holes += alpha < 255;
                }
                strays += !inside && edge > 9 && alpha > 0;
            }
        // Without this, an overlay placed away from its region would have no pixels to test for
        // holes and would pass that check.
        EXPECT_GT(covered, 1000) << "sz_" << r + 1 << " does not reach its region";
        EXPECT_EQ(holes, 0) << "sz_" << r + 1;
        EXPECT_EQ(strays, 0) << "sz_" << r + 1;
    }
}

TEST(MapPicturesTest, MapIsOpaqueOverTheScreen) {
    sImage map = Load("map");
    if (map.texels.empty()) return;
    int seeThrough = 0;
    // Only the 1024 x 768 screen area is checked. Rows are stepped by the picture's own width,
    // which may be larger.
    for (uint32_t y = 0; y < 768; ++y)
        for (uint32_t x = 0; x < 1024; ++x) seeThrough += (map.texels[size_t(y) * map.width + x] >> 24) != 255;
    EXPECT_EQ(seeThrough, 0);
}

}  // namespace
