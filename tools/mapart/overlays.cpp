// The region overlays sz_1..sz_12: a captured region in full colour with its
// pennants flying, edged in gold with a soft gold glow at most 8 px outside
// its outline, drawn by the map at its overlay corner at the picture's own size. The colour comes from
// the same painter as the greyed map, so it lands exactly on the grey.
#include "tools/contentgen/canvas.h"
#include "tools/contentgen/effects.h"
#include "tools/contentgen/ornaments.h"
#include "tools/mapart/map_pictures.h"
#include "tools/mapart/region_geometry.h"
#include "tools/mapart/region_terrain.h"

namespace mapart {

using namespace contentgen;

namespace {

// Power-of-two canvases that hold each region with its glow from the overlay corner.
constexpr int kOverlaySizes[12][2] = {{512, 256}, {512, 256}, {512, 512}, {512, 256}, {256, 512}, {512, 256},
                                      {256, 256}, {512, 256}, {512, 256}, {512, 512}, {256, 256}, {512, 256}};

}  // namespace

void PaintOverlay(const std::string& path, int region) {
  cCanvas canvas(kOverlaySizes[region][0], kOverlaySizes[region][1]);
  cairo_t* cr = canvas.Cr();
  sPoint corner = OverlayCorner(region);
  cairo_translate(cr, -corner.x, -corner.y);
  const tOutline& outline = RegionOutlines()[region];
  auto shape = [&](cairo_t* c) {
    OutlinePath(c, outline);
    cairo_fill(c);
  };
  // Three box passes of radius 2.3 spread the glow about 7 px.
  PaintSoftMask(cr, shape, palette::kGoldLight.WithAlpha(0.95), 2.3);
  cairo_save(cr);
  OutlinePath(cr, outline);
  cairo_clip(cr);
  PaintRegion(cr, region);
  PaintLiberated(cr, region);
  cairo_restore(cr);
  OutlinePath(cr, outline);
  StrokeGold(cr, 2.2);
  canvas.Save(path);
}

}  // namespace mapart
