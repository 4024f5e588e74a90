// The level decorations: things that stand on impassable ground and are
// drawn over the level picture (rocks, pines, a ruin, a stone circle, a
// lava pool, a pillar, maze walls). They never turn, so they are lit from
// the top left and cast their shadows down to the right, with the noise
// grain of the level pictures in their stone.
#include "tools/contentgen/effects.h"
#include "tools/contentgen/noise.h"
#include "tools/contentgen/random.h"
#include "tools/sprites/sprite_pictures.h"
#include "tools/sprites/sprite_style.h"

#include <algorithm>
#include <cmath>

namespace sprites {

using namespace contentgen;

namespace {

const sColour kRock = sColour::Hex(0x8E8474);
const sColour kMoss = sColour::Hex(0x5E7A34);
const sColour kBlock = sColour::Hex(0xA89C84);

// Mottles whatever the current path covers with the shared noise grain.
void Grain(cairo_t* cr, int w, int h, std::string_view seed, double strength = 0.22, double scale = 0.18) {
  cNoise noise(SeedFromName(seed));
  cairo_save(cr);
  cairo_clip(cr);
  PaintPerPixel(cr, w, h, [&](double x, double y) {
    double n = noise.Fractal(x * scale, y * scale, 3);
    return n > 0.5 ? sColour{1, 0.97, 0.88, (n - 0.5) * 2 * strength} : sColour{0.1, 0.07, 0.04, (0.5 - n) * 2 * strength};
  });
  cairo_restore(cr);
}

std::vector<sPoint> Lump(double cx, double cy, double rx, double ry, int corners, cRandom& random) {
  std::vector<sPoint> points;
  double turn = random.Range(0, 2 * kPi);
  for (int i = 0; i < corners; ++i) {
    double a = turn + 2 * kPi * i / corners, r = random.Range(0.8, 1.08);
    points.push_back({cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r});
  }
  return points;
}

void Shadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double distance) {
  DropShadow(cr, shape, distance, distance * 0.5 + 0.8, 0.5);
}

// One boulder: a rounded lump lit from the top left, grained, with a crack
// and a little moss on its shaded side.
void DrawBoulder(cairo_t* cr, double cx, double cy, double r, int canvas, std::string_view seed) {
  cRandom random(seed);
  auto outline = Lump(cx, cy, r, r * 0.85, 8, random);
  Shadow(cr, [&](cairo_t* m) {
    SmoothClosedPath(m, outline);
    cairo_fill(m);
  }, r * 0.3);
  SmoothClosedPath(cr, outline);
  cairo_path_t* path = cairo_copy_path(cr);
  InkFill(cr, LitShade(cx, cy, r, kRock.Mix(sColour::Hex(0x7A6A58), random.Unit() * 0.5)), 1.2);
  cairo_append_path(cr, path);
  Grain(cr, canvas, canvas, seed);
  // The lit top face.
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  cairo_arc(cr, cx - r * 0.3, cy - r * 0.35, r * 0.45, 0, 2 * kPi);
  SetSource(cr, sColour{1, 0.97, 0.9, 0.18});
  cairo_fill(cr);
  // Moss on the north-facing shade would be wrong under a top-left light:
  // it grows in the bottom-right shadow.
  cairo_arc(cr, cx + r * 0.55, cy + r * 0.6, r * 0.5, 0, 2 * kPi);
  SetSource(cr, kMoss.WithAlpha(0.45));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_path_destroy(path);
  cairo_move_to(cr, cx - r * 0.1, cy - r * 0.5);
  cairo_line_to(cr, cx + r * 0.05, cy - r * 0.1);
  cairo_line_to(cr, cx - r * 0.15, cy + r * 0.3);
  SetSource(cr, palette::kInk.WithAlpha(0.55));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

// A pine seen from above: layered star-shaped crowns, darker below.
void DrawPine(cairo_t* cr, double cx, double cy, double r, cRandom& random) {
  Shadow(cr, [&](cairo_t* m) {
    cairo_arc(m, cx, cy, r * 0.9, 0, 2 * kPi);
    cairo_fill(m);
  }, r * 0.45);
  static const uint32_t layers[] = {0x1E3A1E, 0x2E5428, 0x3E6E32, 0x5A8A40};
  for (int k = 0; k < 4; ++k) {
    double rr = r * (1 - k * 0.22), turn = random.Range(0, 1);
    int points = 9 - k;
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
      double a = turn + kPi * i / points, d = i % 2 ? rr * 0.68 : rr;
      double x = cx - k * r * 0.08 + std::cos(a) * d, y = cy - k * r * 0.1 + std::sin(a) * d;
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    if (k == 0)
      InkFill(cr, sColour::Hex(layers[k]), 1.1);
    else {
      SetSource(cr, sColour::Hex(layers[k]));
      cairo_fill(cr);
    }
  }
}

// A rectangle of dressed stone with the grain and a lit top edge.
void DrawStoneBlock(cairo_t* cr, double x, double y, double w, double h, const sColour& colour, int canvas,
                    std::string_view seed, double ink = 1.0) {
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.4, y + h);
  sColour light = Lighter(colour, 0.2), dark = Darker(colour, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  InkFill(cr, p, ink);
  cairo_rectangle(cr, x, y, w, h);
  Grain(cr, canvas, canvas, seed, 0.18);
}

// A stretch of wall seen from above, `length` long along x, its capstones
// laid in a staggered course.
void DrawWallRun(cairo_t* cr, double length, double thickness, std::string_view seed) {
  cRandom random(seed);
  Shadow(cr, [&](cairo_t* m) {
    cairo_rectangle(m, -length / 2, -thickness / 2, length, thickness);
    cairo_fill(m);
  }, 4);
  for (int row = 0; row < 2; ++row) {
    double y = -thickness / 2 + row * thickness / 2;
    double x = -length / 2;
    if (row == 1) {
      double first = random.Range(8, 14);
      DrawStoneBlock(cr, x, y, first, thickness / 2, kBlock.Mix(kRock, random.Unit()), int(length + 4), seed, 0.9);
      x += first;
    }
    while (x < length / 2 - 0.5) {
      double w = std::min(random.Range(14, 24), length / 2 - x);
      DrawStoneBlock(cr, x, y, w, thickness / 2, kBlock.Mix(kRock, random.Unit()), int(length + 4), seed, 0.9);
      x += w;
    }
  }
  cairo_rectangle(cr, -length / 2, -thickness / 2, length, thickness);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

}  // namespace

void PaintRockSmall(const std::string& path) {
  SavePicture(path, 64, 64, [](cairo_t* cr) {
    DrawBoulder(cr, -2, -2, 22, 64, "rock small");
    DrawBoulder(cr, 17, 16, 7, 64, "rock small pebble");
  });
}

void PaintRockLarge(const std::string& path) {
  SavePicture(path, 128, 128, [](cairo_t* cr) {
    DrawBoulder(cr, -16, -14, 34, 128, "rock large a");
    DrawBoulder(cr, 28, -24, 20, 128, "rock large b");
    DrawBoulder(cr, 20, 22, 28, 128, "rock large c");
    DrawBoulder(cr, -30, 30, 14, 128, "rock large d");
  });
}

void PaintPines(const std::string& path) {
  SavePicture(path, 128, 128, [](cairo_t* cr) {
    cRandom random("pines");
    const sPoint spots[] = {{-30, -32}, {12, -38}, {38, -8}, {-38, 6}, {-6, -6}, {22, 28}, {-20, 34}, {42, 36}};
    const double sizes[] = {20, 17, 18, 16, 23, 19, 17, 12};
    for (int i = 0; i < 8; ++i) DrawPine(cr, spots[i].x, spots[i].y, sizes[i], random);
  });
}

void PaintRuin(const std::string& path) {
  SavePicture(path, 128, 128, [](cairo_t* cr) {
    cRandom random("ruin");
    // The old floor: worn flagstones inside the broken walls.
    SmoothClosedPath(cr, Lump(-2, -2, 46, 44, 11, random));
    SetSource(cr, sColour::Hex(0x9A8E78, 0.5));
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
      double x = -42 + random.Range(0, 74), y = -42 + random.Range(0, 74);
      DrawStoneBlock(cr, x, y, random.Range(8, 14), random.Range(7, 12), sColour::Hex(0xB0A488), 128, "ruin floor", 0.6);
    }
    // Two wall stubs meeting in a corner, broken off at their ends.
    cairo_save(cr);
    cairo_translate(cr, -6, -44);
    DrawWallRun(cr, 86, 12, "ruin north");
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, -46, -4);
    cairo_rotate(cr, kPi / 2);
    DrawWallRun(cr, 70, 12, "ruin west");
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 30, 44);
    DrawWallRun(cr, 40, 12, "ruin south");
    cairo_restore(cr);
    // Fallen blocks.
    for (int i = 0; i < 6; ++i) {
      double x = random.Range(-20, 46), y = random.Range(-20, 30);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, random.Range(-0.6, 0.6));
      Shadow(cr, [](cairo_t* m) {
        cairo_rectangle(m, -6, -4, 12, 8);
        cairo_fill(m);
      }, 2.5);
      DrawStoneBlock(cr, -6, -4, 12, 8, kBlock, 128, "ruin fallen");
      cairo_restore(cr);
    }
  });
}

void PaintStones(const std::string& path) {
  SavePicture(path, 64, 64, [](cairo_t* cr) {
    // A small ring of standing stones.
    for (int i = 0; i < 7; ++i) {
      double a = -kPi / 2 + 2 * kPi * i / 7;
      double x = std::cos(a) * 20, y = std::sin(a) * 20;
      cRandom random("stones " + std::to_string(i));
      auto outline = Lump(x, y, 6.5, 5, 6, random);
      Shadow(cr, [&](cairo_t* m) {
        SmoothClosedPath(m, outline);
        cairo_fill(m);
      }, 5);
      SmoothClosedPath(cr, outline);
      InkFill(cr, LitShade(x, y, 6.5, sColour::Hex(0x9A9488)), 1.0);
      SmoothClosedPath(cr, outline);
      Grain(cr, 64, 64, "stones grain");
    }
    cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
    InkFill(cr, LitShade(0, 0, 5, sColour::Hex(0x8A8478)), 1.0);
  });
}

void PaintLava(const std::string& path) {
  SavePicture(path, 128, 128, [](cairo_t* cr) {
    cNoise noise(SeedFromName("lava"));
    // A pool of molten rock: bright channels between dark crusted plates,
    // inside a rim of cooled black stone, glowing onto the ground around.
    PaintPerPixel(cr, 126, 126, [&](double x, double y) {
      double a = std::atan2(y, x), d = std::hypot(x, y);
      double shore = 40 + 8 * (noise.SamplePeriodic(a / (2 * kPi) * 6, 0.5, 6, 64) - 0.5) * 2;
      double v = d / shore;
      if (v > 1.25) return sColour{0, 0, 0, 0};
      if (v > 1.0) {
        double glow = (1.25 - v) / 0.25;
        return sColour::Hex(0xD04010, 0.45 * glow * glow);
      }
      if (v > 0.86) {
        double n = noise.Fractal(x * 0.2, y * 0.2, 3);
        return sColour::Hex(0x2A2220).Mix(sColour::Hex(0x4A3A32), n);
      }
      double cells = noise.Fractal(x * 0.07 + 9, y * 0.07, 4);
      double crack = 1 - std::abs(cells - 0.5) * 2;  // bright along the cells' seams
      double heat = std::clamp((crack - 0.78) * 4.5 + (0.86 - v) * 0.35, 0.0, 1.0);
      sColour crust = sColour::Hex(0x3A2A24).Mix(sColour::Hex(0x5A3A2A), noise.Sample(x * 0.3, y * 0.3));
      sColour molten = heat > 0.6 ? sColour::Hex(0xFF8A1C).Mix(sColour::Hex(0xFFE070), (heat - 0.6) / 0.4)
                                  : sColour::Hex(0xB02810).Mix(sColour::Hex(0xFF8A1C), heat / 0.6);
      return crust.Mix(molten, std::clamp(heat * 1.4, 0.0, 1.0));
    });
  });
}

void PaintPillar(const std::string& path) {
  SavePicture(path, 64, 64, [](cairo_t* cr) {
    // A column seen from above: its long shadow, the square base, the round
    // capital with its fluted rim, broken across the top.
    DropShadow(cr, [](cairo_t* m) {
      cairo_arc(m, 0, 0, 15, 0, 2 * kPi);
      cairo_fill(m);
    }, 9, 3, 0.5);
    DrawStoneBlock(cr, -22, -22, 44, 44, sColour::Hex(0x9C9280), 64, "pillar base");
    cairo_arc(cr, 0, 0, 17, 0, 2 * kPi);
    InkFill(cr, LitShade(0, 0, 17, sColour::Hex(0xC0B69E)), 1.2);
    SetSource(cr, palette::kInk.WithAlpha(0.45));
    for (int i = 0; i < 20; ++i) {
      double a = 2 * kPi * i / 20;
      cairo_move_to(cr, std::cos(a) * 13.5, std::sin(a) * 13.5);
      cairo_line_to(cr, std::cos(a) * 16.5, std::sin(a) * 16.5);
    }
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The broken top: a rough face a little lower than the rim.
    cairo_move_to(cr, -11, -4);
    cairo_line_to(cr, -4, -8);
    cairo_line_to(cr, 3, -5);
    cairo_line_to(cr, 10, -9);
    cairo_curve_to(cr, 13, -2, 11, 8, 2, 12);
    cairo_curve_to(cr, -6, 12, -12, 5, -11, -4);
    cairo_close_path(cr);
    InkFill(cr, LitShade(0, 2, 12, sColour::Hex(0xA49A84)), 0.9);
    cairo_arc(cr, 0, 0, 12, 0, 2 * kPi);
    Grain(cr, 64, 64, "pillar top", 0.3, 0.35);
  });
}

void PaintWallHorizontal(const std::string& path) {
  SavePicture(path, 256, 32, [](cairo_t* cr) { DrawWallRun(cr, 246, 22, "wall horizontal"); });
}

void PaintWallVertical(const std::string& path) {
  SavePicture(path, 32, 256, [](cairo_t* cr) {
    cairo_rotate(cr, kPi / 2);
    DrawWallRun(cr, 246, 22, "wall vertical");
  });
}

}  // namespace sprites
