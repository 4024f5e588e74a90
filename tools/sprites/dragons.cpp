// The dragons: one skeleton seen from above, nose up, flapping through ten
// frames, in three skins (green, bone, black). The boss is the same beast
// drawn twice as large, with a horn crown, back spikes and glowing runes.
#include "tools/sprites/sprite_pictures.h"
#include "tools/sprites/sprite_style.h"

#include <cmath>

namespace sprites {

using namespace contentgen;

namespace {

// Wing beat, tail sway and rune pulse divide one full turn by this number, so the last frame leads
// back into frame 0 without a jump.
constexpr int kFrames = 10;
// The skeleton is laid out in a 64-px cell; drawn at this scale the beast
// from snout to tail and from wingtip to wingtip stays close to the
// circle the game hits it with (radius 19 in the cell, 40 for the boss's
// double-size cell).
constexpr double kDragonScale = 0.8;

// The Paint functions fill the six colours by position, so changing the order of these fields
// silently recolours the beasts. The two flags keep their defaults there and are set by name
// afterwards.
struct sSkin {
  sColour body;
  sColour ridge;     // back markings and spikes
  sColour membrane;  // wing skin
  sColour bone;      // wing arms and fingers
  sColour horn;
  sColour eye;
  bool skeleton = false;  // draw bones instead of a hide
  bool master = false;    // the boss: horn crown, spikes, runes
};

// Where the parts of the beast are in one frame, in units of a 64-px cell.
struct sPose {
  // Spine and widths run in parallel, one width per point. The points must be in rising y, from
  // nose to tail, because SpineAt searches them in that order.
  std::vector<sPoint> spine;
  std::vector<double> widths;
  double span;   // wing spread, 1 = fully open
  double sweep;  // wing tips forward (-) or back (+)
  double phase;
};

// Turns a frame number into a pose. Span follows the cosine and sweep the sine, a quarter turn
// apart, so the wingtips travel round a loop instead of back and forth on one line. Frame 0 has
// span 1 and sweep 0; frame 5 has the wings drawn in to 0.44.
sPose PoseFor(int frame) {
  sPose pose;
  pose.phase = 2 * kPi * frame / kFrames;
  pose.span = 0.72 + 0.28 * std::cos(pose.phase);
  pose.sweep = std::sin(pose.phase);
  struct sKnot {
    double y, w;
  };
  static const sKnot knots[] = {{-27, 1.4}, {-24.5, 3.3}, {-21.5, 4.6}, {-18.8, 3.8}, {-16.3, 2.4},
                                {-12.5, 3.0}, {-8.5, 5.6}, {-3.5, 8.0},   {1.5, 7.4},   {5.5, 5.4},
                                {10, 3.6},    {15, 2.7},   {20, 1.9},     {25, 1.1},    {29, 0.3}};
  for (const sKnot& k : knots) {
    double x = 0;
    if (k.y > 5.5) {
      // t runs from 0 at the tail's root to 1 at its tip (y = 29). The swing grows with t to at
      // most 3.4 units, and the lag of 2.4 * t makes the wave travel down the tail rather than
      // swinging it stiffly.
      double t = (k.y - 5.5) / 23.5;
      x = 3.4 * std::pow(t, 1.3) * std::sin(pose.phase - 2.4 * t);
    } else if (k.y < -13) {
      // Head and neck sway half a unit; the trunk between them and the tail stays on the centre
      // line.
      x = -0.5 * std::sin(pose.phase);
    }
    pose.spine.push_back({x, k.y});
    pose.widths.push_back(k.w);
  }
  return pose;
}

struct sWing {
  sPoint rootFront, rootBack, wrist, tip, finger2, finger3;
};

// Side is -1 for the left wing and 1 for the right. The roots are fixed to the body; span moves
// the other joints in x and sweep moves them in y. In frame 0 the right wing has its wrist at (17,
// -15) and its tip at (27, -5).
sWing WingFor(const sPose& pose, double side) {
  double s = pose.span, w = pose.sweep;
  return {{side * 4.5, -8},
          {side * 4.5, 5},
          {side * (6 + 11 * s), -15 + 2 * w},
          {side * (8 + 19 * s), -5 + 4 * w},
          {side * (6 + 15 * s), 5 + 3 * w},
          {side * (5 + 8 * s), 10 + 2 * w}};
}

// A trailing-edge scallop from a to b, bowed in towards `wrist`.
void Scallop(cairo_t* cr, const sPoint& a, const sPoint& b, const sPoint& wrist, double depth) {
  // The curve starts at the current point, so the path must already have reached a. Depth 0 would
  // give a straight edge. With both control points in one place the middle of the curve covers
  // three quarters of the pull: depth 0.32 bows it in by 0.24 of the way to the wrist.
  sPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
  sPoint towards{mid.x + (wrist.x - mid.x) * depth, mid.y + (wrist.y - mid.y) * depth};
  cairo_curve_to(cr, towards.x, towards.y, towards.x, towards.y, b.x, b.y);
}

// Only lays the path, from the front root over wrist, tip and fingers to the back root, and leaves
// the filling to the caller. DrawWing and the halo both use it, so the halo follows the same
// outline, tears included.
void MembranePath(cairo_t* cr, const sWing& g, bool tattered) {
  cairo_move_to(cr, g.rootFront.x, g.rootFront.y);
  cairo_curve_to(cr, g.rootFront.x * 1.3, g.rootFront.y - 4, g.wrist.x * 0.7, g.wrist.y - 1, g.wrist.x, g.wrist.y);
  cairo_curve_to(cr, g.wrist.x + (g.tip.x - g.wrist.x) * 0.5, g.wrist.y - 0.5, g.tip.x, g.tip.y - 3, g.tip.x, g.tip.y);
  if (tattered) {
    // Torn skin: ragged teeth between the fingers.
    for (const auto& [a, b] : {std::pair{g.tip, g.finger2}, std::pair{g.finger2, g.finger3}}) {
      for (int i = 1; i <= 3; ++i) {
        double t = i / 4.0;
        sPoint p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        // The points at a quarter and three quarters are pulled in by 0.3, the middle one by 0.18,
        // which leaves a tooth sticking out between two notches.
        double pull = (i % 2 ? 0.3 : 0.18);
        cairo_line_to(cr, p.x + (g.wrist.x - p.x) * pull, p.y + (g.wrist.y - p.y) * pull);
      }
      cairo_line_to(cr, b.x, b.y);
    }
  } else {
    Scallop(cr, g.tip, g.finger2, g.wrist, 0.32);
    Scallop(cr, g.finger2, g.finger3, g.wrist, 0.3);
  }
  Scallop(cr, g.finger3, g.rootBack, g.wrist, 0.2);
  cairo_close_path(cr);
}

void StrokeBone(cairo_t* cr, const sPoint& a, const sPoint& b, double width, const sColour& colour, double ink) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, width + ink * 2);
  cairo_stroke_preserve(cr);
  SetSource(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawWing(cairo_t* cr, const sPose& pose, double side, const sSkin& skin, double ink) {
  sWing g = WingFor(pose, side);
  MembranePath(cr, g, skin.skeleton);
  // The gradient runs from root to tip in x, so it turns round by itself for the left wing, and
  // both wings are darkest at the body.
  cairo_pattern_t* p = cairo_pattern_create_linear(g.rootFront.x, 0, g.tip.x, 0);
  sColour inner = Darker(skin.membrane, 0.25), outer = Lighter(skin.membrane, 0.12);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  InkFill(cr, p, ink * 0.8);
  // Fingers, then the arm along the leading edge.
  StrokeBone(cr, g.wrist, g.finger2, 0.8, skin.bone, ink * 0.35);
  StrokeBone(cr, g.wrist, g.finger3, 0.8, skin.bone, ink * 0.35);
  StrokeBone(cr, g.wrist, g.tip, 1.0, skin.bone, ink * 0.35);
  // The arm comes after the fingers so that its thicker end covers the place where they meet at
  // the wrist.
  StrokeBone(cr, g.rootFront, g.wrist, 2.0, skin.bone, ink * 0.5);
  // A claw at the wrist.
  cairo_move_to(cr, g.wrist.x - side * 0.6, g.wrist.y - 0.4);
  cairo_line_to(cr, g.wrist.x - side * 0.2, g.wrist.y - 2.8);
  cairo_line_to(cr, g.wrist.x + side * 0.8, g.wrist.y - 0.2);
  cairo_close_path(cr);
  InkFill(cr, skin.horn, ink * 0.5);
}

void DrawLegs(cairo_t* cr, const sPose& pose, const sSkin& skin, double ink) {
  // Front and hind legs move in opposite directions along the body, drawing apart and closing
  // again by up to 0.6 units each in the course of a beat.
  double kick = 0.6 * std::sin(pose.phase);
  for (double side : {-1.0, 1.0}) {
    for (const auto& [x, y, angle] : {std::tuple{7.2, -5.0 - kick, -0.5}, std::tuple{5.8, 7.0 + kick, 0.6}}) {
      cairo_save(cr);
      cairo_translate(cr, side * x, y);
      cairo_rotate(cr, side * angle);
      // The leg is outlined pointing to +x; this flip together with the signed angle gives an
      // exact mirror image on the left. The front legs slant towards the nose and the hind legs
      // towards the tail.
      cairo_scale(cr, side, 1);
      cairo_move_to(cr, -1, -1.4);
      cairo_line_to(cr, 3.2, -1.0);
      cairo_line_to(cr, 3.9, 0);
      cairo_line_to(cr, 3.2, 1.0);
      cairo_line_to(cr, -1, 1.4);
      cairo_close_path(cr);
      InkFill(cr, skin.skeleton ? skin.bone : Darker(skin.body, 0.15), ink * 0.8);
      cairo_restore(cr);
    }
  }
}

void BodyPath(cairo_t* cr, const sPose& pose, double widen = 0) {
  // Works on a copy, so the widening for the halo or the ghost does not change the pose for later
  // steps.
  std::vector<double> widths = pose.widths;
  for (double& w : widths) w += widen;
  SmoothClosedPath(cr, BodyOutline(pose.spine, widths));
}

// A point of the spine at height y (the spine runs nose to tail).
sPoint SpineAt(const sPose& pose, double y) {
  // Interpolates between the two knots around y. For y = -24.8 they are -27 and -24.5, so t = 2.2
  // / 2.5 = 0.88. A y before the nose extends the first segment, and one past the tail gives the
  // last point. Two knots with equal y would divide by zero.
  for (size_t i = 1; i < pose.spine.size(); ++i) {
    const sPoint &a = pose.spine[i - 1], &b = pose.spine[i];
    if (y <= b.y) {
      double t = (y - a.y) / (b.y - a.y);
      return {a.x + (b.x - a.x) * t, y};
    }
  }
  return pose.spine.back();
}

void DrawHide(cairo_t* cr, const sPose& pose, const sSkin& skin, double ink) {
  BodyPath(cr, pose);
  InkFill(cr, RidgeShade(8.5, skin.body), ink);
  // Scale chevrons down the back.
  cairo_save(cr);
  SetSource(cr, skin.ridge.WithAlpha(0.55));
  for (double y = -12; y <= 23; y += 3.2) {
    sPoint c = SpineAt(pose, y);
    // Full width as far as y = 6, then shrinking with the tail: about 0.92 at y = 20, the last
    // chevron. The width would reach zero at y = 30, past the end of the loop.
    double w = y < 6 ? 2.2 : 2.2 * (1 - (y - 6) / 24);
    cairo_move_to(cr, c.x - w, c.y + 0.9);
    cairo_line_to(cr, c.x, c.y - 0.8);
    cairo_line_to(cr, c.x + w, c.y + 0.9);
    cairo_line_to(cr, c.x, c.y + 0.1);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  // The spade at the tail's end.
  sPoint end = pose.spine.back();
  // Going back two knots takes the tail's direction over a longer stretch, so the spade turns
  // smoothly with the sway. The knots are 9 units apart in y, so len cannot be zero.
  sPoint before = pose.spine[pose.spine.size() - 3];
  double ax = end.x - before.x, ay = end.y - before.y, len = std::hypot(ax, ay);
  ax /= len;
  ay /= len;
  // (ax, ay) points along the tail and (-ay, ax) across it: the tip lies 2.5 beyond the end, the
  // shoulders 2.2 to either side.
  cairo_move_to(cr, end.x + ax * 2.5, end.y + ay * 2.5);
  cairo_line_to(cr, end.x - ay * 2.2 - ax * 0.6, end.y + ax * 2.2 - ay * 0.6);
  cairo_line_to(cr, end.x - ax * 1.6, end.y - ay * 1.6);
  cairo_line_to(cr, end.x + ay * 2.2 - ax * 0.6, end.y - ax * 2.2 - ay * 0.6);
  cairo_close_path(cr);
  InkFill(cr, skin.ridge, ink * 0.8);
}

// Works from the bottom up: ghost, ribs, pelvis, vertebrae, skull. The vertebrae therefore hide
// the inner ends of the ribs.
void DrawSkeleton(cairo_t* cr, const sPose& pose, const sSkin& skin, double ink) {
  // A faint ghost of the hide keeps the beast readable on any ground.
  BodyPath(cr, pose, 0.6);
  SetSource(cr, skin.membrane.WithAlpha(0.3));
  cairo_fill(cr);
  // Ribs: pairs of arcs from the spine over the chest.
  for (double y = -8; y <= 3.5; y += 2.3) {
    sPoint c = SpineAt(pose, y);
    // The ribs reach farthest, 6.2 units, at y = -2.5 and shorten both ways, to about 4.3 at y =
    // -8.
    double reach = 6.2 - std::abs(y + 2.5) * 0.35;
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, c.x, c.y);
      cairo_curve_to(cr, c.x + side * reach * 0.7, c.y - 1.2, c.x + side * reach, c.y + 0.6, c.x + side * reach * 0.85,
                     c.y + 2.4);
    }
  }
  // The ribs were gathered in one path, so the ink of them all lies under the bone colour and no
  // rib's rim cuts across its neighbour.
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetSource(cr, palette::kInk);
  cairo_set_line_width(cr, 1.0 + ink);
  cairo_stroke_preserve(cr);
  SetSource(cr, skin.bone);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Pelvis.
  sPoint hip = SpineAt(pose, 6);
  // Cairo keeps the path when the state is restored. The circle is flattened under the scale but
  // inked after it is gone, so the outline has an even width. The vertebrae and eyes use the same
  // order.
  cairo_save(cr);
  cairo_translate(cr, hip.x, hip.y);
  cairo_scale(cr, 1, 0.6);
  cairo_arc(cr, 0, 0, 3.6, 0, 2 * kPi);
  cairo_restore(cr);
  InkFill(cr, skin.bone, ink * 0.8);
  // Vertebrae from the neck to the tail tip.
  for (double y = -16.5; y <= 28; y += 1.9) {
    sPoint c = SpineAt(pose, y);
    // Radius 1.2 up to y = 6, then tapering to about 0.35 at the last vertebra, near y = 27.2.
    double r = y < 6 ? 1.2 : 1.2 * (1 - (y - 6) / 30);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, 1.25, 0.8);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    InkFill(cr, skin.bone, ink * 0.6);
  }
  // The skull.
  sPoint head = SpineAt(pose, -21.5);
  cairo_save(cr);
  cairo_translate(cr, head.x, head.y);
  cairo_move_to(cr, 0, -5.8);
  cairo_curve_to(cr, 1.4, -5.8, 2.0, -3.5, 2.4, -2);
  cairo_curve_to(cr, 3.8, -1, 4.2, 1.5, 3.4, 3);
  cairo_curve_to(cr, 2.4, 4.2, -2.4, 4.2, -3.4, 3);
  cairo_curve_to(cr, -4.2, 1.5, -3.8, -1, -2.4, -2);
  cairo_curve_to(cr, -2.0, -3.5, -1.4, -5.8, 0, -5.8);
  cairo_close_path(cr);
  // Filled before the restore, unlike the pelvis, because the shade is given around (0, 0), which
  // is the head's centre only while the translation holds.
  InkFill(cr, LitShade(0, 0, 5, skin.bone), ink);
  cairo_restore(cr);
}

void DrawHorns(cairo_t* cr, const sPose& pose, const sSkin& skin, double ink) {
  sPoint head = SpineAt(pose, -20);
  int pairs = skin.master ? 2 : 1;
  for (int k = 0; k < pairs; ++k) {
    // The boss's second pair starts 1.5 units farther back, stands wider and is shorter. Measured
    // from the head, the first pair ends 5.0 out and 6.2 back, the second 6.2 out and 5.5 back.
    double spread = k == 0 ? 2.6 : 3.8, back = k == 0 ? 6.2 : 4.0, y0 = k == 0 ? 0 : 1.5;
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, head.x + side * (spread - 1.3), head.y + y0 - 0.6);
      cairo_curve_to(cr, head.x + side * (spread + 0.6), head.y + y0 + back * 0.4, head.x + side * (spread + 1.6),
                     head.y + y0 + back * 0.8, head.x + side * (spread + 2.4), head.y + y0 + back);
      cairo_curve_to(cr, head.x + side * (spread + 0.2), head.y + y0 + back * 0.7, head.x + side * (spread - 0.6),
                     head.y + y0 + back * 0.4, head.x + side * (spread - 1.0), head.y + y0 + 1.4);
      cairo_close_path(cr);
      InkFill(cr, skin.horn, ink * 0.7);
    }
  }
}

void DrawEyes(cairo_t* cr, const sPose& pose, const sSkin& skin, bool glowing) {
  sPoint head = SpineAt(pose, -21.6);
  for (double side : {-1.0, 1.0}) {
    double x = head.x + side * 2.3, y = head.y;
    // A skull gets a dark socket first; the glow and the eye itself then go on top of it.
    if (skin.skeleton) {
      cairo_arc(cr, x, y, 1.4, 0, 2 * kPi);
      SetSource(cr, palette::kInk);
      cairo_fill(cr);
    }
    if (glowing) Glow(cr, x, y, skin.skeleton ? 2.2 : 3.2, skin.eye.WithAlpha(skin.skeleton ? 0.55 : 0.7));
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, side * 0.5);
    cairo_scale(cr, 1.2, 0.7);
    cairo_arc(cr, 0, 0, 0.95, 0, 2 * kPi);
    cairo_restore(cr);
    SetSource(cr, glowing ? Lighter(skin.eye, 0.4) : skin.eye);
    cairo_fill(cr);
  }
  // The bare skull has no nostrils, so the rest is for beasts with a hide.
  if (skin.skeleton) return;
  // Nostrils.
  sPoint snout = SpineAt(pose, -24.8);
  SetSource(cr, palette::kInk.WithAlpha(0.8));
  for (double side : {-1.0, 1.0}) {
    cairo_arc(cr, snout.x + side * 0.9, snout.y, 0.4, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

// The boss's back spikes and the runes that pulse through its hide.
void DrawMasterMarks(cairo_t* cr, const sPose& pose, const sSkin& skin, int frame, double ink) {
  // Swings between 0.3 and 1.0 once per wing beat, starting at 0.65 in frame 0 and brightest
  // around frames 2 and 3.
  double pulse = 0.65 + 0.35 * std::sin(2 * kPi * frame / kFrames);
  for (double y = -11; y <= 22; y += 4.2) {
    sPoint c = SpineAt(pose, y);
    double h = y < 6 ? 2.2 : 2.2 * (1 - (y - 6) / 26);
    cairo_move_to(cr, c.x - h * 0.6, c.y + h);
    cairo_line_to(cr, c.x, c.y - h * 0.9);
    cairo_line_to(cr, c.x + h * 0.6, c.y + h);
    cairo_close_path(cr);
    InkFill(cr, skin.horn, ink * 0.5);
  }
  // Runes: small angular glyphs on the flanks and the wings.
  auto glyph = [&](double x, double y, double s, int kind) {
    // Adds an upright stem and one of three sets of side strokes, chosen by kind modulo 3. Nothing
    // is stroked here; the glyphs collect in the current path until both sides are done.
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x, y + s);
    if (kind % 3 == 0) {
      cairo_move_to(cr, x - s * 0.6, y - s * 0.4);
      cairo_line_to(cr, x + s * 0.6, y + s * 0.2);
    } else if (kind % 3 == 1) {
      cairo_move_to(cr, x, y - s * 0.2);
      cairo_line_to(cr, x + s * 0.7, y - s * 0.8);
      cairo_move_to(cr, x, y + s * 0.3);
      cairo_line_to(cr, x - s * 0.7, y - s * 0.3);
    } else {
      cairo_move_to(cr, x - s * 0.6, y + s * 0.6);
      cairo_line_to(cr, x + s * 0.6, y - s * 0.6);
      cairo_line_to(cr, x + s * 0.6, y + s * 0.4);
    }
  };
  for (double side : {-1.0, 1.0}) {
    sWing g = WingFor(pose, side);
    // The sides start at different kinds and count up through four runes, 0 1 2 0 on the left and
    // 1 2 0 1 on the right, so the pattern is not a mirror image.
    int kind = side < 0 ? 0 : 1;
    for (double t : {0.4, 0.62}) {
      // Placed between the wing's moving joints, so the runes travel with the flap instead of
      // sliding over the skin.
      double x = g.rootFront.x + (g.finger2.x - g.rootFront.x) * t;
      double y = g.wrist.y + (g.finger3.y - g.wrist.y) * (0.35 + 0.3 * t);
      glyph(x, y, 1.3, kind++);
    }
    for (double y : {-5.0, 0.5}) {
      sPoint c = SpineAt(pose, y);
      glyph(c.x + side * 3.8, c.y, 1.1, kind++);
    }
  }
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  sColour glow = skin.ridge.WithAlpha(0.45 * pulse);
  // The same path is stroked twice, wide and faint for the glow, then thin and bright for the
  // line. Both follow the pulse.
  SetSource(cr, glow);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke_preserve(cr);
  SetSource(cr, Lighter(skin.ridge, 0.5).WithAlpha(pulse));
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Draws one frame from back to front, so the order of the calls decides what covers what: the body
// hides the roots of wings and legs, and the eyes come last. Coordinates run to both sides of
// zero, so the origin must already be at the cell's centre.
void DrawDragon(cairo_t* cr, int frame, const sSkin& skin, double scale) {
  sPose pose = PoseFor(frame);
  cairo_scale(cr, scale, scale);
  // Measured in skeleton units, so it grows with the scale: 0.88 px for the common dragons, 1.76
  // px for the boss.
  double ink = 1.1;
  Halo(
      cr,
      [&](cairo_t* m) {
        for (double side : {-1.0, 1.0}) {
          // Each shape is filled separately. The mirrored wings run in opposite directions, and in
          // one joint path an overlap with the body could cancel out to a hole under cairo's
          // default winding rule.
          MembranePath(m, WingFor(pose, side), skin.skeleton);
          cairo_fill(m);
        }
        BodyPath(m, pose, 0.5);
        cairo_fill(m);
      },
      1.6 * scale, 0.5);
  for (double side : {-1.0, 1.0}) DrawWing(cr, pose, side, skin, ink);
  DrawLegs(cr, pose, skin, ink);
  if (skin.skeleton)
    DrawSkeleton(cr, pose, skin, ink);
  else
    DrawHide(cr, pose, skin, ink);
  if (skin.master) DrawMasterMarks(cr, pose, skin, frame, ink);
  DrawHorns(cr, pose, skin, ink);
  // Glowing eyes go to the skeleton, the boss and dark hides. The black skin's red of 0x2B is
  // about 0.17 and passes the test; the green skin's 0x4F is about 0.31 and does not.
  DrawEyes(cr, pose, skin, skin.skeleton || skin.master || skin.body.r < 0.25);
}

// Cell and scale must be changed together: the skeleton keeps its 64-px layout, so a 128-px cell
// needs twice the scale.
void PaintDragonSheet(const std::string& path, const sSkin& skin, int cell, double scale) {
  SaveSheet(path, cell * 16, cell, kFrames, kFrames, cell, cell,
            [&](cairo_t* cr, int frame) { DrawDragon(cr, frame, skin, scale); });
}

}  // namespace

void PaintDragonGreen(const std::string& path) {
  sSkin skin{sColour::Hex(0x4F8F36), sColour::Hex(0xC9DB6A), sColour::Hex(0x86B84C), sColour::Hex(0x3E6E2A),
             sColour::Hex(0xEADFB8), sColour::Hex(0xF2D23A)};
  PaintDragonSheet(path, skin, 64, kDragonScale);
}

void PaintDragonBone(const std::string& path) {
  sSkin skin{sColour::Hex(0xD9D2BC), sColour::Hex(0xB8B09A), sColour::Hex(0x8CB4D8, 0.8), sColour::Hex(0xE8E2CC),
             sColour::Hex(0xE8E2CC), sColour::Hex(0x5FD0FF)};
  // This flag tears the wing edges, puts bones in place of the hide, colours the legs as bone and
  // gives the eyes dark sockets.
  skin.skeleton = true;
  PaintDragonSheet(path, skin, 64, kDragonScale);
}

void PaintDragonBlack(const std::string& path) {
  // No flag is set here; the eyes glow because the body's red is low. A red of 0x40 or more would
  // put them out.
  sSkin skin{sColour::Hex(0x2B2730), sColour::Hex(0xD8502A), sColour::Hex(0xB0341A), sColour::Hex(0x3A3038),
             sColour::Hex(0x8C8070), sColour::Hex(0xFFB030)};
  PaintDragonSheet(path, skin, 64, kDragonScale);
}

void PaintKevrod(const std::string& path) {
  sSkin skin{sColour::Hex(0x2E2440), sColour::Hex(0xB46CFF), sColour::Hex(0x54346E), sColour::Hex(0x3A2C4C),
             sColour::Hex(0xB8A890), sColour::Hex(0xD890FF)};
  // Adds the second pair of horns, the spikes and the runes, and makes the eyes glow; the rest is
  // drawn as for the other hides.
  skin.master = true;
  PaintDragonSheet(path, skin, 128, 2 * kDragonScale);
}

}  // namespace sprites
