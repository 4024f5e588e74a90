/*
 * Sets text into pictures through Pango layouts, using fonts from one folder only. UseFontFolder
 * must run first: it fills the shared font map and context that MakeLayout later takes through
 * Context(). Measuring, drawing and centring each build a short-lived layout from the same style,
 * text and width, so their sizes agree. Drawing turns the layout into a cairo path and paints it
 * in layers, from the halo at the back to the fill in front.
 */
#include "tools/contentgen/text.h"

#include "tools/contentgen/effects.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace contentgen {

namespace {

// Both are set by UseFontFolder and shared by each layout made afterwards. A null context is the
// sign that no folder has been registered yet.
PangoFontMap* g_FontMap = nullptr;
PangoContext* g_Context = nullptr;

PangoContext* Context() {
  if (!g_Context) throw std::runtime_error("UseFontFolder must be called before text is set");
  return g_Context;
}

// Layouts are GObjects, so the owner has to drop its reference with g_object_unref rather than
// delete.
struct sLayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using tLayout = std::unique_ptr<PangoLayout, sLayoutDeleter>;

// Builds the layout that measuring and drawing share. Pango counts in units of 1/PANGO_SCALE
// pixel, so pixel values are multiplied on the way in and divided on the way out. The caller owns
// the result.
tLayout MakeLayout(const sTextStyle& style, std::string_view text, double width) {
  tLayout layout(pango_layout_new(Context()));
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.face);
  pango_font_description_set_weight(font, style.weight);
  // An absolute size is in device units, not points, so the font resolution does not alter the em
  // size.
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font);
  // The layout keeps its own copy of the description, so this one can be freed at once.
  pango_font_description_free(font);
  // The length is passed because a string_view need not end in a zero byte.
  pango_layout_set_text(layout.get(), text.data(), int(text.size()));
  pango_layout_set_alignment(layout.get(), style.align);
  // A negative width leaves Pango's default, no wrapping. The alignment then only acts between
  // lines of different length.
  if (width >= 0) {
    pango_layout_set_width(layout.get(), int(width * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
  }
  if (style.lineSpacing != 1.0) pango_layout_set_line_spacing(layout.get(), float(style.lineSpacing));
  if (style.letterSpacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    // The list takes ownership of the attribute, which covers the whole text by default. The
    // layout takes its own reference to the list, so ours is dropped below.
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(int(style.letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout.get(), attrs);
    pango_attr_list_unref(attrs);
  }
  return layout;
}

// Sets the source for the glyph fill: a flat colour, or a gradient running from y to y + height.
// The height is that of the whole block, so several lines share one gradient instead of each
// starting again.
void SetFill(cairo_t* cr, const sTextStyle& style, double y, double height) {
  if (style.fillBottom.a <= 0) {
    SetSource(cr, style.fill);
    return;
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + height);
  cairo_pattern_add_color_stop_rgba(p, 0, style.fill.r, style.fill.g, style.fill.b, style.fill.a);
  cairo_pattern_add_color_stop_rgba(p, 1, style.fillBottom.r, style.fillBottom.g, style.fillBottom.b,
                                    style.fillBottom.a);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so it stays alive until the fill.
  cairo_pattern_destroy(p);
}

}  // namespace

// Starts from an empty fontconfig configuration, adds the folder's files and then proves that each
// of the four faces really loads. One missing face is enough to throw.
void UseFontFolder(const std::string& folder) {
  FcConfig* config = FcConfigCreate();
  int added = 0;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string ext = entry.path().extension().string();
    // Extensions are compared in lower case, so BASKVILL.TTF is accepted as well as tahoma.ttf.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".ttf" || ext == ".otf") files.push_back(entry.path());
  }
  // Directory order is unspecified. Sorting registers the fonts in the same order on each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files)
    if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) ++added;
  if (added == 0) throw std::runtime_error("no font files in " + folder);
  g_FontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  // The font map takes its own reference to the configuration, so ours can be released. This comes
  // before the context is created, so no lookup goes through the system's fonts.
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(g_FontMap), config);
  FcConfigDestroy(config);
  g_Context = pango_font_map_create_context(g_FontMap);
  // Unhinted outlines with grey antialiasing: the same shapes on every machine.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // With metric hinting off, advances are not rounded to whole pixels, so line widths follow the
  // outlines.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(g_Context, options);
  cairo_font_options_destroy(options);
  for (const char* face : {kBookFace, kScriptFace, kInscriptionFace, kSmallFace}) {
    PangoFontDescription* want = pango_font_description_from_string(face);
    PangoFont* font = pango_font_map_load_font(g_FontMap, g_Context, want);
    PangoFontDescription* got = font ? pango_font_describe(font) : nullptr;
    // Pango substitutes another font when a family is missing, so a loaded font proves nothing.
    // Only the family name it reports back does. The name belongs to `got`, hence the comparison
    // before the free.
    bool found = got && std::string(pango_font_description_get_family(got)) == face;
    if (got) pango_font_description_free(got);
    if (font) g_object_unref(font);
    pango_font_description_free(want);
    if (!found) throw std::runtime_error(std::string("font face \"") + face + "\" is not in " + folder);
  }
}

// Outline, glow and shadow are not part of the logical extents, so a caller who needs room for
// them must add it. When wrapping, the width returned is that of the laid-out lines, not the limit
// passed in.
sTextSize MeasureText(const sTextStyle& style, std::string_view text, double width) {
  tLayout layout = MakeLayout(style, text, width);
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  return {double(logical.width) / PANGO_SCALE, double(logical.height) / PANGO_SCALE};
}

void DrawText(cairo_t* cr, const sTextStyle& style, std::string_view text, double x, double y, double width) {
  tLayout layout = MakeLayout(style, text, width);
  // Only the shipped fonts are available, so a character they lack would
  // silently vanish from the picture: refuse it instead.
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
    throw std::runtime_error(std::string("\"") + std::string(text) + "\" has characters " + style.face + " lacks");
  // Brings the layout in line with the target's current transformation and font options. It must
  // come before the extents and the path are taken.
  pango_cairo_update_layout(cr, layout.get());
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  double height = double(logical.height) / PANGO_SCALE;
  auto path = [&](cairo_t* c) {
    cairo_move_to(c, x, y);
    pango_cairo_layout_path(c, layout.get());
  };
  // The silhouette handed to the glow and the shadow. It includes the outline, so both follow the
  // outer edge of the lettering, and it sets no colour of its own.
  auto fillShape = [&](cairo_t* c) {
    path(c);
    if (style.outlineWidth > 0 && style.outline.a > 0) {
      cairo_set_line_width(c, style.outlineWidth * 2);
      cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(c);
    }
    cairo_fill(c);
  };
  if (style.glow.a > 0 && style.glowRadius > 0) PaintSoftMask(cr, fillShape, style.glow, style.glowRadius);
  // The softness follows the distance but never drops below 1: a shadow of 5 gives 4, a shadow of
  // 1 gives 1.
  if (style.shadow > 0) DropShadow(cr, fillShape, style.shadow, std::max(1.0, style.shadow * 0.8), 0.5);
  cairo_save(cr);
  // cairo_save does not cover the current path. Without this, a path left by the caller would be
  // stroked and filled along with the glyphs.
  cairo_new_path(cr);
  path(cr);
  if (style.outlineWidth > 0 && style.outline.a > 0) {
    // The outline is stroked at twice its width under the fill, so it shows
    // `outlineWidth` pixels outside the glyph edge and never eats the letter.
    SetSource(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path, since the fill below uses it again.
    cairo_stroke_preserve(cr);
  }
  SetFill(cr, style, y, height);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Works out where the layout's top-left must lie and leaves the drawing to DrawText, which builds
// the same layout again. With a width, it is the box that is centred on cx, and style.align places
// the lines inside it.
void DrawTextCentred(cairo_t* cr, const sTextStyle& style, std::string_view text, double cx, double cy,
                     double width) {
  tLayout layout = MakeLayout(style, text, width);
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  double w = double(logical.width) / PANGO_SCALE;
  double baseline = double(pango_layout_get_baseline(layout.get())) / PANGO_SCALE;
  int lines = pango_layout_get_line_count(layout.get());
  double lineHeight = double(logical.height) / PANGO_SCALE / std::max(1, lines);
  // Centre of the block: the middle of the first line's capitals to the
  // middle of the last line's.
  double capMiddle = baseline - style.size * 0.34;
  // For size 24, a first baseline at 20 and three lines of 30, the capitals' middle is 20 - 8.16 =
  // 11.84 and the block's middle 11.84 + 30 = 41.84. The box therefore starts 41.84 above cy.
  double blockMiddle = capMiddle + (lines - 1) * lineHeight / 2;
  double left = width >= 0 ? cx - width / 2 : cx - w / 2;
  DrawText(cr, style, text, left, cy - blockMiddle, width);
}

}  // namespace contentgen
