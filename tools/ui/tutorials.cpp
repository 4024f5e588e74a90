// tutorials.tga: the lesson panels the tutorial shows beside the marker, the
// on-field hint, and the next, play and menu buttons.
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/materials.h"
#include "tools/contentgen/ornaments.h"
#include "tools/ui/icons.h"
#include "tools/ui/tutorial_atlas.h"
#include "tools/ui/ui_pictures.h"
#include "tools/ui/ui_style.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

using namespace contentgen;

namespace {

// Draws the medallion as a faint disc of radius 24, a gold rim, then the emblem on top, all
// centred on (cx, cy). An icon of None would still get the disc and rim, so PaintLesson skips the
// call for it.
void PaintLessonIcon(cairo_t* cr, eLessonIcon icon, double cx, double cy) {
  cairo_arc(cr, cx, cy, 24, 0, 6.2832);
  SetSource(cr, palette::kParchmentBurnt.WithAlpha(0.16));
  cairo_fill(cr);
  // cairo_fill consumes the path, so the circle has to be laid down again before the rim can be
  // stroked.
  cairo_arc(cr, cx, cy, 24, 0, 6.2832);
  StrokeGold(cr, 2.5);
  switch (icon) {
    case eLessonIcon::Quill: DrawQuill(cr, cx, cy, 40); break;
    case eLessonIcon::Mouse: DrawMouse(cr, cx, cy, 28, palette::kParchmentLight); break;
    case eLessonIcon::Keys: DrawArrowKeys(cr, cx, cy, 34, palette::kParchmentLight); break;
    case eLessonIcon::Target: DrawTarget(cr, cx, cy, 30); break;
    case eLessonIcon::Dragon: DrawDragonHead(cr, cx, cy, 38, sColour::Hex(0x5FA04A)); break;
    case eLessonIcon::Tower: DrawTowerIcon(cr, cx, cy, 32, sColour::Hex(0xA89C88)); break;
    case eLessonIcon::Coin: DrawCoin(cr, cx, cy, 30); break;
    case eLessonIcon::Clock: DrawHourglass(cr, cx, cy, 32); break;
    case eLessonIcon::Crown: DrawCrown(cr, cx, cy + 3, 30); break;
    case eLessonIcon::None: break;
  }
}

// A parchment note; with a pointer, a tongue on its left edge points at the
// marker at (0, pointerY).
void PaintLesson(cairo_t* cr, const sLessonPanel& panel) {
  const double w = panel.rect.w, h = panel.rect.h;
  // With a pointer the parchment body starts at x = 16, which leaves room for the tongue whose tip
  // lies at x = 2; without one it starts at 3. A negative pointerY means no pointer, while 0
  // counts as one.
  const double left = panel.pointerY >= 0 ? 16 : 3, top = 3, right = w - 9, bottom = h - 9;
  // The shadow and the parchment clip both take their shape from this lambda, so a change to the
  // silhouette reaches both. It begins with a new path so that nothing left over from earlier
  // drawing joins the outline.
  auto outline = [&](cairo_t* c) {
    cairo_new_path(c);
    RoundedRectPath(c, left, top, right - left, bottom - top, 10);
    if (panel.pointerY >= 0) {
      double py = panel.pointerY;
      cairo_move_to(c, left + 2, py - 12);
      cairo_line_to(c, 2, py);
      cairo_line_to(c, left + 2, py + 12);
      cairo_close_path(c);
    }
  };
  DropShadow(cr, [&](cairo_t* c) {
    outline(c);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    cairo_fill(c);
  }, 5, 5, 0.6);
  cairo_surface_t* parchment = MakeParchment(int(w), int(h), panel.rect.name);
  // The clip holds only until the matching restore. The parchment and its aged edges are cut to
  // the outline, while the frame lines and flourishes that follow are drawn unclipped.
  cairo_save(cr);
  outline(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
  cairo_set_source_surface(cr, parchment, 0, 0);
  cairo_paint(cr);
  AgeEdges(cr, left, top, right - left, bottom - top, 18, palette::kParchmentBurnt.WithAlpha(0.5));
  cairo_restore(cr);
  // This function owns the parchment surface and must release it, once the painting that reads
  // from it is done.
  cairo_surface_destroy(parchment);
  RoundedRectPath(cr, left + 2.5, top + 2.5, right - left - 5, bottom - top - 5, 8);
  StrokeGold(cr, 3);
  cairo_save(cr);
  SetSource(cr, palette::kRed.WithAlpha(0.7));
  cairo_set_line_width(cr, 1);
  RoundedRectPath(cr, left + 9, top + 9, right - left - 18, bottom - top - 18, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The pairs of 1 and -1 mirror the same flourish so that each one faces inward from its own
  // corner.
  DrawCornerFlourish(cr, left + 12, top + 12, 1, 1, 14, palette::kRed);
  DrawCornerFlourish(cr, right - 12, top + 12, -1, 1, 14, palette::kRed);
  DrawCornerFlourish(cr, left + 12, bottom - 12, 1, -1, 14, palette::kRed);
  DrawCornerFlourish(cr, right - 12, bottom - 12, -1, -1, 14, palette::kRed);
  // The lesson, centred in the space above the button(s), its emblem in a
  // small medallion on the left.
  double textBottom = panel.buttonY >= 0 ? panel.buttonY - 4 : bottom - 14;
  // On a panel 400 wide with no pointer, left is 3 and right is 391, so the text starts at 25 and
  // is 344 wide. With an icon it starts at 81 and is 288 wide.
  double textTop = top + 16, textLeft = left + 22, textWidth = right - left - 44;
  if (panel.icon != eLessonIcon::None) {
    double cx = left + 44, cy = (textTop + textBottom) / 2;
    PaintLessonIcon(cr, panel.icon, cx, cy);
    // The medallion reaches from left + 20 to left + 68, so starting the text at left + 78 keeps a
    // gap of 10 before the rim's stroke.
    textLeft = left + 78;
    textWidth = right - textLeft - 22;
  }
  sTextStyle body = BodyInk(panel.step == 25 ? 19 : 21);
  body.align = PANGO_ALIGN_CENTER;
  if (panel.step == 27) {
    // This replaces the whole body style, alignment included, which is why the centring is set a
    // second time.
    body = InkTitle(40);
    body.align = PANGO_ALIGN_CENTER;
  }
  // Measured with the same style and width that DrawText gets below, so the wrapped height is the
  // one drawn. A lesson taller than its space stops the run with an exception instead of spilling
  // over the button or frame.
  sTextSize size = MeasureText(body, panel.text, textWidth);
  if (size.height > textBottom - textTop)
    throw std::runtime_error(std::string("tutorials.tga: the lesson of ") + panel.rect.name + " does not fit");
  // Half of the spare height goes above the text: a lesson 100 high in a space of 130 starts 15
  // below textTop.
  DrawText(cr, body, panel.text, textLeft, textTop + (textBottom - textTop - size.height) / 2, textWidth);
}

// A small carved plaque with a cream word: the tutorial's buttons.
void PaintTutorialButton(cairo_t* cr, double w, double h, const char* word, bool lit) {
  // The halo goes down before the plaque, which then covers its middle and leaves the glow showing
  // around the edge.
  if (lit)
    PaintSoftMask(cr, [&](cairo_t* c) {
      RoundedRectPath(c, 3, 3, w - 6, h - 6, 7);
      cairo_fill(c);
    }, palette::kPopupGold.WithAlpha(0.95), 3);
  RoundedRectPath(cr, 3.5, 3.5, w - 7, h - 7, 6);
  FillCarvedWood(cr, lit ? "tutorial button lit" : "tutorial button", 2);
  RoundedRectPath(cr, 5.5, 5.5, w - 11, h - 11, 4.5);
  StrokeGold(cr, lit ? 1.8 : 1.2);
  sTextStyle style = InkWord(16);
  // InkWord supplies the face, weight and spacing; its red ink is overridden here with light
  // colours and a dark outline, so the word reads against the wood.
  style.fill = lit ? palette::kGoldLight : palette::kParchmentLight;
  style.fillBottom = lit ? palette::kGold : palette::kParchment;
  style.outline = palette::kInk;
  style.outlineWidth = kOutline / 2;
  DrawTextCentred(cr, style, word, w / 2, h / 2);
}

}  // namespace

// Checks the whole atlas before painting anything, then paints each panel and both looks of each
// button into their cells. Saving comes last, so a bad rectangle or a lesson that does not fit
// throws before this function writes the picture.
void PaintTutorials(const std::string& path) {
  std::vector<sAtlasRect> rects;
  for (const sLessonPanel& p : LessonPanels()) rects.push_back(p.rect);
  for (const sTutorialButton& b : TutorialButtons()) {
    rects.push_back(b.normal);
    rects.push_back(b.hover);
  }
  // The size given here must stay equal to the canvas size below, or the check would judge the
  // rectangles against the wrong bounds. Only the first fault is reported.
  std::vector<std::string> faults = CheckAtlas(1024, 2048, rects);
  if (!faults.empty()) throw std::runtime_error("tutorials.tga atlas: " + faults.front());
  cCanvas canvas(1024, 2048);
  for (const sLessonPanel& p : LessonPanels())
    PaintCell(canvas.Cr(), p.rect.x, p.rect.y, p.rect.w, p.rect.h, [&](cairo_t* cr) { PaintLesson(cr, p); });
  for (const sTutorialButton& b : TutorialButtons()) {
    PaintCell(canvas.Cr(), b.normal.x, b.normal.y, b.normal.w, b.normal.h,
              [&](cairo_t* cr) { PaintTutorialButton(cr, b.normal.w, b.normal.h, b.word, false); });
    PaintCell(canvas.Cr(), b.hover.x, b.hover.y, b.hover.w, b.hover.h,
              [&](cairo_t* cr) { PaintTutorialButton(cr, b.hover.w, b.hover.h, b.word, true); });
  }
  canvas.Save(path);
}

}  // namespace ui
