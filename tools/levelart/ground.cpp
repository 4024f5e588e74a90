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

void PaintGround(cairo_surface_t* surface, const sScene& scene) {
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
      double a = patches.Sample(x / 9.0 + 40, y / 9.0 - 30);
      if (a > 0.78) c = c.Mix(p.accent, std::min(0.3, (a - 0.78) * 2.0));
      double dx = heightAt(x + 3, y) - heightAt(std::max(0, x - 3), y);
      double dy = heightAt(x, y + 3) - heightAt(x, std::max(0, y - 3));
      double light = std::clamp(1.0 + (dx * 0.7 + dy * 0.7) * style.relief * 18.0, 0.74, 1.18);
      double g = 0.94 + 0.12 * grain.Sample(x / 2.3, y / 1.6);
      // A little muted and deepened, as a painted map rather than a lawn.
      double lum = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
      c = c.Mix({lum, lum, lum, 1}, 0.12);
      double k = light * g * 0.94;
      row[x] = Pack({c.r * k, c.g * k, c.b * k, 1});
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace levelart
