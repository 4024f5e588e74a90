// map.tga: the world map under the map screen, 1024 x 768 used of a
// 1024 x 1024 canvas. A parchment sea in ink-wash blue around one continent
// of twelve regions, each painted as its own world but greyed until its
// overlay brings the colour back; rivers in the gaps between regions, beaches
// and ripple lines along the coast; a title cartouche, a compass rose, a sea
// serpent and ships in the open water, all inside a carved frame. The
// top-right corner under the back button (851-1023 x 0-40) holds nothing but
// the frame.
#include "frontend/map_regions.h"
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/materials.h"
#include "tools/contentgen/noise.h"
#include "tools/contentgen/ornaments.h"
#include "tools/contentgen/random.h"
#include "tools/contentgen/terrain_palette.h"
#include "tools/contentgen/text.h"
#include "tools/mapart/map_pictures.h"
#include "tools/mapart/region_geometry.h"
#include "tools/mapart/region_terrain.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace mapart {

using namespace contentgen;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr double kPi = 3.14159265358979323846;
// Land reaches this far outside the outlines: gaps up to twice this between
// neighbours are land with a river, wider ones are sea.
constexpr double kCoast = 8;
constexpr double kFrame = 16;
constexpr double kCompassX = 958;
constexpr double kCompassY = 706;

// The back button's corner grown by `margin`: nothing but the frame goes there.
sBox BackButtonArea(double margin) {
  const int* a = g_MapBackButtonArea;
  return {a[0] - margin, a[1] - margin, a[0] + a[2] + margin, a[1] + a[3] + margin};
}

double Smooth(double e0, double e1, double v) {
  double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

sColour Unpack(uint32_t p) { return {((p >> 16) & 255) / 255.0, ((p >> 8) & 255) / 255.0, (p & 255) / 255.0, 1}; }

uint32_t Pack(const sColour& c) {
  auto byte = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  return 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

// Per pixel: the nearest region's signed distance, which region that is, and
// the distance to the nearest other region.
struct sNearest {
  double d1 = 1e9, d2 = 1e9;
  int r1 = -1;
};

std::vector<sNearest> NearestRegions() {
  std::vector<sNearest> field(size_t(kWidth) * kHeight);
  const auto& outlines = RegionOutlines();
  for (int r = 0; r < int(outlines.size()); ++r) {
    sBox b = Bounds(outlines[r]);
    int x0 = std::max(0, int(b.x0) - 48), x1 = std::min(kWidth - 1, int(b.x1) + 48);
    int y0 = std::max(0, int(b.y0) - 48), y1 = std::min(kHeight - 1, int(b.y1) + 48);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        double d = SignedDistance(outlines[r], x + 0.5, y + 0.5);
        sNearest& n = field[size_t(y) * kWidth + x];
        if (d < n.d1) {
          n.d2 = n.d1;
          n.d1 = d;
          n.r1 = r;
        } else if (d < n.d2) {
          n.d2 = d;
        }
      }
  }
  return field;
}

// The sea, the beaches and the lowland with its rivers between regions.
void PaintSeaAndCoast(cairo_t* cr, const std::vector<sNearest>& field) {
  cairo_surface_t* parchment = MakeParchment(kWidth, kHeight, "map sea parchment");
  cairo_surface_t* base = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_surface_flush(parchment);
  cairo_surface_flush(base);
  const unsigned char* src = cairo_image_surface_get_data(parchment);
  int srcStride = cairo_image_surface_get_stride(parchment);
  unsigned char* dst = cairo_image_surface_get_data(base);
  int dstStride = cairo_image_surface_get_stride(base);
  cNoise wash(SeedFromName("map sea wash"));
  cNoise land(SeedFromName("map lowland"));
  const sColour sea = sColour::Hex(0x3F6F92), deep = sColour::Hex(0x2A4E72), sand = sColour::Hex(0xDCC48E);
  const sColour lowland = sColour::Hex(0xA49A62), river = sColour::Hex(0x4A82AA);
  for (int y = 0; y < kHeight; ++y) {
    auto* in = reinterpret_cast<const uint32_t*>(src + size_t(y) * srcStride);
    auto* out = reinterpret_cast<uint32_t*>(dst + size_t(y) * dstStride);
    for (int x = 0; x < kWidth; ++x) {
      const sNearest& n = field[size_t(y) * kWidth + x];
      sColour paper = Unpack(in[x]);
      double coast = n.d1 - kCoast;  // > 0 in the sea
      // Sea: a wash that deepens away from the shore, with ripple lines following the coast.
      double w = wash.Fractal(x / 160.0, y / 160.0, 4);
      sColour water = paper.Mix(sea, 0.42 + 0.18 * w).Mix(deep, 0.3 * Smooth(6, 40, coast));
      for (double ring : {5.0, 11.0, 18.0, 27.0}) {
        double line = 1 - Smooth(0.3, 1.0, std::fabs(coast - ring));
        water = water.Mix(deep.Mix(palette::kInk, 0.3), line * 0.5 * (1 - ring / 34));
      }
      // Land outside the outlines: beach where it faces the sea, lowland between neighbours.
      double between = Smooth(kCoast + 4, kCoast, n.d2);
      sColour ground = sand.Mix(lowland, between).Mix(palette::kInk, 0.12 * (land.Fractal(x / 9.0, y / 9.0, 2) - 0.3));
      ground = paper.Mix(ground, 0.8);
      double riverLine = between * (1 - Smooth(1.2, 2.4, std::fabs(n.d1 - n.d2)));
      ground = ground.Mix(palette::kInk.Mix(river, 0.5), Smooth(2.4, 4.0, 4.2 - std::fabs(n.d1 - n.d2)) * between * 0.5);
      ground = ground.Mix(river, riverLine);
      double onLand = 1 - Smooth(-0.6, 0.6, coast);
      sColour c = water.Mix(ground, onLand);
      // The inked coastline.
      c = c.Mix(palette::kInk, 0.75 * (1 - Smooth(0.4, 1.3, std::fabs(coast))));
      out[x] = Pack(c);
    }
  }
  cairo_surface_mark_dirty(base);
  cairo_set_source_surface(cr, base, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(base);
  cairo_surface_destroy(parchment);
}

// How open the sea is at (x, y): 0 on land and near it, 1 from `reach` px off the coast.
double OpenSea(const std::vector<sNearest>& field, double x, double y, double reach) {
  int ix = std::clamp(int(x), 0, kWidth - 1), iy = std::clamp(int(y), 0, kHeight - 1);
  return Smooth(reach * 0.5, reach, field[size_t(iy) * kWidth + ix].d1 - kCoast);
}

// Draws `paint` only over the open sea, fading in from `reach` / 2 px off the coast.
void PaintOverSea(cairo_t* cr, const std::vector<sNearest>& field, double reach,
                  const std::function<void(cairo_t*)>& paint) {
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, kWidth, kHeight);
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      data[size_t(y) * stride + x] = uint8_t(255 * OpenSea(field, x + 0.5, y + 0.5, reach) + 0.5);
  cairo_surface_mark_dirty(mask);
  cairo_push_group(cr);
  paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_surface_destroy(mask);
}

// Rhumb lines from the compass rose across the sea, as on a sailing chart.
void PaintRhumbLines(cairo_t* cr, double cx, double cy) {
  for (int i = 0; i < 32; ++i) {
    double a = i * kPi / 16;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * 1400, cy + std::sin(a) * 1400);
    bool wind = i % 4 == 0;
    SetSource(cr, (wind ? palette::kRed : palette::kInk).WithAlpha(wind ? 0.3 : 0.17));
    cairo_set_line_width(cr, wind ? 0.9 : 0.6);
    cairo_stroke(cr);
  }
}

// Little inked wave crests scattered over the open water, kept off the
// cartouche, the compass, the serpent, the ships and the back button.
void PaintWaves(cairo_t* cr, const std::vector<sNearest>& field) {
  const sBox keepOff[] = {{30, 26, 300, 172}, {905, 640, 1000, 750}, {665, 40, 850, 115}, {60, 620, 150, 690},
                          {270, 712, 340, 752}, BackButtonArea(8)};
  cRandom random("map waves");
  std::vector<sPoint> placed;
  for (int tries = 0; tries < 4000 && placed.size() < 70; ++tries) {
    sPoint p{random.Range(30, kWidth - 30), random.Range(30, kHeight - 30)};
    if (OpenSea(field, p.x, p.y, 36) < 1) continue;
    bool blocked = false;
    for (const sBox& b : keepOff) blocked = blocked || (p.x > b.x0 && p.x < b.x1 && p.y > b.y0 && p.y < b.y1);
    for (const sPoint& q : placed) blocked = blocked || std::hypot(p.x - q.x, p.y - q.y) < 42;
    if (blocked) continue;
    placed.push_back(p);
    double s = random.Range(4, 6.5);
    for (int k = 0; k < 2; ++k) {
      double wx = p.x + k * s * 1.9, wy = p.y + (k ? s * 0.4 : 0);
      cairo_move_to(cr, wx - s, wy);
      cairo_curve_to(cr, wx - s * 0.5, wy - s * 0.9, wx + s * 0.3, wy - s * 0.9, wx + s * 0.6, wy - s * 0.2);
      cairo_curve_to(cr, wx + s * 0.3, wy - s * 0.5, wx, wy - s * 0.4, wx - s * 0.1, wy - s * 0.1);
    }
    SetSource(cr, sColour::Hex(0x1E3A58, 0.55));
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// Turns a premultiplied layer most of the way to the shadowed land's tone
// (the look of the stages' shadowed pictures), a little lighter so the map
// still reads, with faint hatching lying over it.
void GreyLayer(cairo_surface_t* layer, const sBox& box) {
  cairo_surface_flush(layer);
  unsigned char* data = cairo_image_surface_get_data(layer);
  int stride = cairo_image_surface_get_stride(layer);
  int x0 = std::max(0, int(box.x0) - 6), x1 = std::min(kWidth - 1, int(box.x1) + 6);
  int y0 = std::max(0, int(box.y0) - 6), y1 = std::min(kHeight - 1, int(box.y1) + 6);
  for (int y = y0; y <= y1; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = x0; x <= x1; ++x) {
      uint32_t p = row[x];
      double a = (p >> 24) / 255.0;
      if (a <= 0) continue;
      sColour c = Unpack(p);
      c = {c.r / a, c.g / a, c.b / a, 1};
      double hatch = std::fmod(x + y + 1000.0, 7.0) < 1.0 ? 0.08 : 0.0;
      c = c.Mix(ShadowTone(c).Mix(c, 0.25), 0.78).Mix(palette::kParchmentLight, 0.08).Mix(palette::kInk, hatch);
      auto byte = [&](double v) { return uint32_t(std::clamp(v * a, 0.0, 1.0) * 255 + 0.5); };
      row[x] = (p & 0xFF000000u) | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
    }
  }
  cairo_surface_mark_dirty(layer);
}

void PaintRegionsInShadow(cairo_t* cr) {
  const auto& outlines = RegionOutlines();
  for (int r = 0; r < int(outlines.size()); ++r) {
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* lc = cairo_create(layer);
    OutlinePath(lc, outlines[r]);
    cairo_clip(lc);
    PaintRegion(lc, r);
    cairo_destroy(lc);
    GreyLayer(layer, Bounds(outlines[r]));
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(layer);
    OutlinePath(cr, outlines[r]);
    SetSource(cr, palette::kInk.WithAlpha(0.55));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
}

void FillTriangle(cairo_t* cr, double ax, double ay, double bx, double by, double cx, double cy,
                  const sColour& colour) {
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, bx, by);
  cairo_line_to(cr, cx, cy);
  cairo_close_path(cr);
  SetSource(cr, colour);
  cairo_fill(cr);
}

void PaintCompassRose(cairo_t* cr, double cx, double cy, double r) {
  DropShadow(cr, [&](cairo_t* c) {
    cairo_arc(c, cx, cy, r * 0.72, 0, 2 * kPi);
    cairo_fill(c);
  }, 3, 3, 0.35);
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
  SetSource(cr, palette::kParchmentLight.WithAlpha(0.9));
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * kPi);
  SetSource(cr, palette::kRed.WithAlpha(0.8));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Eight points: the four winds long, the quarter winds short; each point
  // split into a lit and a shaded half.
  for (int i = 0; i < 8; ++i) {
    double a = -kPi / 2 + i * kPi / 4;
    double len = i % 2 ? r * 0.6 : r;
    double half = i % 2 ? r * 0.1 : r * 0.15;
    double tx = cx + std::cos(a) * len, ty = cy + std::sin(a) * len;
    double lx = cx + std::cos(a - kPi / 2) * half, ly = cy + std::sin(a - kPi / 2) * half;
    double rx = cx + std::cos(a + kPi / 2) * half, ry = cy + std::sin(a + kPi / 2) * half;
    sColour lit = i == 0 ? palette::kRedBright : (i % 2 ? palette::kGoldLight : palette::kParchmentLight);
    sColour dark = i == 0 ? palette::kRedDark : (i % 2 ? palette::kGoldDark : palette::kInkBrown);
    // Each point is split along its spine: a lit half and a shaded half.
    FillTriangle(cr, cx, cy, lx, ly, tx, ty, lit);
    FillTriangle(cr, cx, cy, rx, ry, tx, ty, dark);
    cairo_move_to(cr, lx, ly);
    cairo_line_to(cr, tx, ty);
    cairo_line_to(cr, rx, ry);
    SetSource(cr, palette::kInk);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  DrawGem(cr, cx, cy, r * 0.12, palette::kGold);
  sTextStyle north;
  north.face = kInscriptionFace;
  north.size = r * 0.42;
  north.weight = PANGO_WEIGHT_BOLD;
  north.fill = palette::kRed;
  north.glow = palette::kParchmentLight.WithAlpha(0.9);
  north.glowRadius = 2;
  DrawTextCentred(cr, north, "N", cx, cy - r - r * 0.22);
}

// The sea serpent: humps of a coiled body breaking the waves, head raised.
void PaintSerpent(cairo_t* cr, double x, double y) {
  const sColour scales = sColour::Hex(0x2F6A58), belly = sColour::Hex(0x9CC29A);
  for (int i = 0; i < 3; ++i) {
    double hx = x + i * 30, s = 1 - i * 0.18;
    cairo_new_path(cr);
    cairo_arc(cr, hx, y, 11 * s, kPi, 2 * kPi);
    cairo_arc_negative(cr, hx, y, 6 * s, 2 * kPi, kPi);
    cairo_close_path(cr);
    SetSource(cr, scales);
    cairo_fill_preserve(cr);
    SetSource(cr, palette::kInk);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Spines along the back.
    for (int k = 0; k < 3; ++k) {
      double a = kPi * (1.25 + 0.25 * k);
      cairo_move_to(cr, hx + std::cos(a) * 11 * s, y + std::sin(a) * 11 * s);
      cairo_line_to(cr, hx + std::cos(a) * 15 * s, y + std::sin(a) * 15 * s);
    }
    SetSource(cr, palette::kRedDark);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Ripples where the body leaves the water.
    cairo_move_to(cr, hx - 15 * s, y + 2);
    cairo_line_to(cr, hx - 9 * s, y + 2);
    cairo_move_to(cr, hx + 9 * s, y + 2);
    cairo_line_to(cr, hx + 15 * s, y + 2);
    SetSource(cr, palette::kParchmentLight.WithAlpha(0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // Neck and head rising to the left.
  double nx = x - 12;
  cairo_move_to(cr, nx + 2, y);
  cairo_curve_to(cr, nx + 2, y - 16, nx - 6, y - 26, nx - 16, y - 26);
  cairo_curve_to(cr, nx - 24, y - 26, nx - 30, y - 22, nx - 30, y - 18);
  cairo_line_to(cr, nx - 19, y - 18);
  cairo_curve_to(cr, nx - 12, y - 18, nx - 7, y - 12, nx - 7, y);
  cairo_close_path(cr);
  SetSource(cr, scales);
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_move_to(cr, nx - 5, y - 2);
  cairo_curve_to(cr, nx - 5, y - 12, nx - 10, y - 17, nx - 18, y - 18);
  SetSource(cr, belly);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, nx - 19, y - 23, 1.4, 0, 2 * kPi);
  SetSource(cr, sColour::Hex(0xFFD24A));
  cairo_fill(cr);
  // A forked tongue.
  cairo_move_to(cr, nx - 30, y - 19);
  cairo_line_to(cr, nx - 36, y - 20);
  cairo_move_to(cr, nx - 33, y - 19.5);
  cairo_line_to(cr, nx - 37, y - 17);
  SetSource(cr, palette::kRedBright);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void PaintShip(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  // Wake.
  cairo_move_to(cr, 14, 2);
  cairo_curve_to(cr, 24, 4, 32, 2, 40, 5);
  cairo_move_to(cr, 14, 5);
  cairo_curve_to(cr, 22, 8, 28, 7, 34, 10);
  SetSource(cr, palette::kParchmentLight.WithAlpha(0.7));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Hull.
  cairo_move_to(cr, -16, -4);
  cairo_line_to(cr, 16, -4);
  cairo_curve_to(cr, 13, 2, 8, 4, 0, 4);
  cairo_curve_to(cr, -8, 4, -13, 2, -16, -4);
  cairo_close_path(cr);
  SetSource(cr, palette::kWood);
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_move_to(cr, -1, -4);
  cairo_line_to(cr, -1, -30);
  cairo_stroke(cr);
  // Sails bellied to the right, red cross on the main sail.
  cairo_move_to(cr, -1, -28);
  cairo_curve_to(cr, 8, -24, 10, -14, 8, -7);
  cairo_line_to(cr, -1, -7);
  cairo_close_path(cr);
  SetSource(cr, palette::kParchmentLight);
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_move_to(cr, -2, -26);
  cairo_curve_to(cr, -8, -22, -11, -14, -12, -8);
  cairo_line_to(cr, -2, -8);
  cairo_close_path(cr);
  SetSource(cr, palette::kParchment);
  cairo_fill_preserve(cr);
  SetSource(cr, palette::kInk);
  cairo_stroke(cr);
  cairo_move_to(cr, 3.5, -22);
  cairo_line_to(cr, 3.5, -11);
  cairo_move_to(cr, 0, -17);
  cairo_line_to(cr, 7.5, -17);
  SetSource(cr, palette::kRed);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_move_to(cr, -1, -30);
  cairo_line_to(cr, 7, -32);
  cairo_line_to(cr, -1, -34);
  cairo_close_path(cr);
  SetSource(cr, palette::kRed);
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintCartouche(cairo_t* cr) {
  sCardStyle style;
  style.radius = 14;
  style.inkInset = 11;
  style.rim = 20;
  DrawParchmentCard(cr, 38, 34, 250, 128, "map cartouche", style);
  sTextStyle title;
  title.face = kScriptFace;
  title.size = 72;
  title.fill = palette::kRed;
  title.fillBottom = palette::kRedDark;
  title.shadow = 2;
  DrawTextCentred(cr, title, "Dorvek", 163, 88);
  DrawInkRule(cr, 78, 248, 118, palette::kRed, 1.2);
  sTextStyle sub;
  sub.face = kBookFace;
  sub.size = 14;
  sub.fill = palette::kInkBrown;
  sub.letterSpacing = 1.6;
  DrawTextCentred(cr, sub, "THE TWELVE REGIONS", 163, 138);
}

void PaintFrame(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  cairo_rectangle(cr, kFrame, kFrame, kWidth - 2 * kFrame, kHeight - 2 * kFrame);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillCarvedWood(cr, "map frame", 3);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The inner shadow the frame casts onto the map, then the gold and red rules.
  DropShadow(cr, [](cairo_t* c) {
    cairo_rectangle(c, -40, -40, kWidth + 80, kFrame + 40);
    cairo_rectangle(c, -40, -40, kFrame + 40, kHeight + 80);
    cairo_fill(c);
  }, 4, 4, 0.45);
  cairo_rectangle(cr, kFrame + 1.5, kFrame + 1.5, kWidth - 2 * kFrame - 3, kHeight - 2 * kFrame - 3);
  StrokeGold(cr, 3);
  cairo_rectangle(cr, kFrame + 7, kFrame + 7, kWidth - 2 * kFrame - 14, kHeight - 2 * kFrame - 14);
  SetSource(cr, palette::kRed.WithAlpha(0.7));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  const double corners[4][2] = {{kFrame / 2, kFrame / 2},
                                {kWidth - kFrame / 2, kFrame / 2},
                                {kFrame / 2, kHeight - kFrame / 2},
                                {kWidth - kFrame / 2, kHeight - kFrame / 2}};
  for (const auto& c : corners) DrawGem(cr, c[0], c[1], 9, palette::kGold);
  // Studs along the long sides, none under the back button.
  for (double x = 128; x < kWidth - 64; x += 128) {
    if (x < BackButtonArea(8).x0) DrawGem(cr, x, kFrame / 2, 4, palette::kGold);
    DrawGem(cr, x, kHeight - kFrame / 2, 4, palette::kGold);
  }
  for (double y = 128; y < kHeight - 64; y += 128) {
    DrawGem(cr, kFrame / 2, y, 4, palette::kGold);
    DrawGem(cr, kWidth - kFrame / 2, y, 4, palette::kGold);
  }
}

}  // namespace

void PaintMap(const std::string& path, int) {
  cCanvas canvas(1024, 1024);
  cairo_t* cr = canvas.Cr();
  SetSource(cr, palette::kWoodDark);
  cairo_paint(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  cairo_clip(cr);
  std::vector<sNearest> field = NearestRegions();
  PaintSeaAndCoast(cr, field);
  PaintOverSea(cr, field, 16, [](cairo_t* c) { PaintRhumbLines(c, kCompassX, kCompassY); });
  PaintWaves(cr, field);
  PaintRegionsInShadow(cr);
  cairo_save(cr);
  cairo_translate(cr, 745, 90);
  cairo_scale(cr, 1.3, 1.3);
  PaintSerpent(cr, 0, 0);
  cairo_restore(cr);
  PaintShip(cr, 96, 668, 1.0);
  PaintShip(cr, 300, 742, 0.8);
  PaintCompassRose(cr, kCompassX, kCompassY, 38);
  PaintCartouche(cr);
  AgeEdges(cr, 0, 0, kWidth, kHeight, 70, palette::kParchmentBurnt.WithAlpha(0.35));
  PaintFrame(cr);
  cairo_restore(cr);
  canvas.Save(path);
}

}  // namespace mapart
