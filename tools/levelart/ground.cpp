#include "tools/levelart/ground.h"

#include "tools/contentgen/noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace levelart {

using contentgen::cNoise;
using contentgen::sColour;

namespace {

// The frame the game shows; rows below it are never seen.
constexpr int kShownRows = 768;

uint32_t Pack(const sColour& c) {
  auto ch = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  return 0xFF000000u | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

}  // namespace

void PaintGround(cairo_surface_t* surface, sScene& scene) {
  const auto& p = scene.palette;
  const sThemeStyle& style = scene.style;
  cNoise height(scene.SeedFor(1)), patches(scene.SeedFor(2)), grain(scene.SeedFor(3));
  cairo_surface_flush(surface);
  uint8_t* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);

  // Height on a coarse grid, shaded by its slope against the top-left light.
  constexpr int kStep = 4;
  const int gw = kCanvas / kStep + 2, gh = kShownRows / kStep + 2;
  std::vector<double> h(size_t(gw) * gh);
  double scale = style.grainScale * 3.2;
  for (int gy = 0; gy < gh; ++gy)
    for (int gx = 0; gx < gw; ++gx) h[size_t(gy) * gw + gx] = height.Fractal(gx * kStep / scale, gy * kStep / scale, 4);
  auto heightAt = [&](double x, double y) {
    double fx = x / kStep, fy = y / kStep;
    int ix = std::min(int(fx), gw - 2), iy = std::min(int(fy), gh - 2);
    double tx = fx - ix, ty = fy - iy;
    double a = h[size_t(iy) * gw + ix], b = h[size_t(iy) * gw + ix + 1];
    double c = h[size_t(iy + 1) * gw + ix], d = h[size_t(iy + 1) * gw + ix + 1];
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
  };

  // The water line: the height below which this share of the cells lies.
  double level = -1;
  if (style.sea > 0) {
    std::vector<double> sorted(h);
    std::sort(sorted.begin(), sorted.end());
    level = sorted[size_t(style.sea * (sorted.size() - 1))];
  }
  // Land near a target or zone is raised above the water, smoothly, so the
  // shore curves round them instead of stopping at a wall.
  const int cells = kCanvas / sScene::kWaterCell;
  std::vector<double> raise(size_t(cells) * cells, 1.0);
  if (level > 0)
    for (int cy = 0; cy < kShownRows / sScene::kWaterCell + 1; ++cy)
      for (int cx = 0; cx < cells; ++cx) {
        double x = (cx + 0.5) * sScene::kWaterCell, y = (cy + 0.5) * sScene::kWaterCell;
        if (heightAt(std::min(x, kCanvas - 1.0), std::min(y, kShownRows - 1.0)) > level + 0.02) continue;
        double r = 0;
        for (double margin : {40.0, 26.0, 14.0})
          if (scene.NearTarget(x, y, margin) || scene.NearZone(x, y, margin)) r += margin < 20 ? 1.0 : 0.015;
        raise[size_t(cy) * cells + cx] = r;
      }
  auto raiseAt = [&](int x, int y) {
    double fx = x / double(sScene::kWaterCell) - 0.5, fy = y / double(sScene::kWaterCell) - 0.5;
    int ix = std::clamp(int(std::floor(fx)), 0, cells - 2), iy = std::clamp(int(std::floor(fy)), 0, cells - 2);
    double tx = std::clamp(fx - ix, 0.0, 1.0), ty = std::clamp(fy - iy, 0.0, 1.0);
    auto at = [&](int cx, int cy) { return raise[size_t(cy) * cells + cx]; };
    double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
  };
  scene.water.assign(raise.size(), 0);
  const sColour foam = sColour::Hex(0xF2F6F4);
  bool cliffs = style.sea > 0.2;

  for (int y = 0; y < kCanvas; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    if (y >= kShownRows) {
      std::fill(row, row + kCanvas, Pack(p.groundDark));
      continue;
    }
    for (int x = 0; x < kCanvas; ++x) {
      double n = patches.Fractal(x / style.grainScale, y / style.grainScale, 4);
      double hv = heightAt(x, y);
      sColour c = n < 0.5 ? p.groundDark.Mix(p.groundMid, std::clamp((n - 0.15) / 0.35, 0.0, 1.0) * 0.5 + 0.5)
                          : p.groundMid.Mix(p.groundLight, std::clamp((n - 0.5) / 0.35, 0.0, 1.0) * 0.8);
      // Low ground darker, crowns lighter: the relief shows in the colour too.
      c = c.Mix(p.groundDark, std::clamp((0.45 - hv) * style.relief * 0.6, 0.0, 0.5));
      // A thin sprinkle of the accent colour (flowers, heather, embers, frost).
      if (style.block != eBlock::Stone) {
        double a = grain.Fractal(x / 7.0 + 40, y / 7.0 - 30, 2);
        if (a > 0.7) c = c.Mix(p.accent, std::min(0.3, (a - 0.7) * 2.5));
      }
      double dx = heightAt(x + 3, y) - heightAt(std::max(0, x - 3), y);
      double dy = heightAt(x, y + 3) - heightAt(x, std::max(0, y - 3));
      double light = std::clamp(1.0 + (dx * 0.7 + dy * 0.7) * style.relief * 18.0, 0.74, 1.18);
      double g = 0.94 + 0.12 * grain.Sample(x / 2.3, y / 1.6);
      // A little muted and deepened, as a painted map rather than a lawn.
      double lum = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
      c = c.Mix({lum, lum, lum, 1}, 0.12);
      double k = light * g * 0.94;
      c = {c.r * k, c.g * k, c.b * k, 1};
      size_t cell = size_t(y / sScene::kWaterCell) * cells + size_t(x / sScene::kWaterCell);
      if (level > 0 && hv < level + 0.02) {
        double depth = level - hv - raiseAt(x, y);
        if (depth > 0) {
          scene.water[cell] = 1;
          sColour w = p.water.Mix(p.waterDeep, std::clamp(depth * 9, 0.0, 1.0));
          w = w.Mix(foam, std::clamp(1 - depth * 160, 0.0, 0.85));  // surf at the water's edge
          c = {w.r * g, w.g * g, w.b * g, 1};
        } else if (depth > -0.012) {
          // The shore: a dark cliff edge on the coast, a sandy margin inland.
          c = cliffs ? p.rockDark.Mix(p.rock, 0.3) : c.Mix(p.path, 0.6);
        }
      }
      row[x] = Pack(c);
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace levelart
