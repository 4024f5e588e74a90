/*
 * Builds glows and shadows from one blur. A shadow is a soft mask with a fixed direction; a soft
 * mask draws the shape into a temporary A8 surface, blurs it and paints a colour through it. The
 * blur runs a sliding average over rows and then columns, one channel at a time.
 */
#include "tools/contentgen/effects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace contentgen {

namespace {

// One horizontal or vertical box pass over one channel of a pixel row/column.
void BoxPass(unsigned char* data, int count, int step, int radius, std::vector<int>& scratch) {
  // The averages are written over the input, so the originals are read from a copy; otherwise
  // blurred values would feed into later ones.
  scratch.resize(count);
  for (int i = 0; i < count; ++i) scratch[i] = data[size_t(i) * step];
  int window = 2 * radius + 1;
  long sum = 0;
  for (int i = -radius; i <= radius; ++i) sum += scratch[std::clamp(i, 0, count - 1)];
  for (int i = 0; i < count; ++i) {
    data[size_t(i) * step] = (unsigned char)((sum + window / 2) / window);
    // Slides the window one pixel, repeating the border pixel past either end. With radius 1, the
    // values 0 0 30 become 0 10 20.
    sum += scratch[std::min(i + radius + 1, count - 1)] - scratch[std::max(i - radius, 0)];
  }
}

}  // namespace

void BlurSurface(cairo_surface_t* surface, double radius) {
  if (radius <= 0) return;
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int channels;
  switch (cairo_image_surface_get_format(surface)) {
    case CAIRO_FORMAT_A8: channels = 1; break;
    case CAIRO_FORMAT_ARGB32: channels = 4; break;
    default: throw std::runtime_error("blur needs an A8 or ARGB32 surface");
  }
  // Three box passes of this size approximate a Gaussian of sigma ~ radius/2.
  int box = std::max(1, int(std::lround(radius / 1.7)));
  std::vector<int> scratch;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y)
      for (int c = 0; c < channels; ++c) BoxPass(data + size_t(y) * stride + c, w, channels, box, scratch);
    // Columns use the same routine, with the stride as the step from one pixel to the next.
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c) BoxPass(data + size_t(x) * channels + c, h, stride, box, scratch);
  }
  cairo_surface_mark_dirty(surface);
}

void PaintSoftMask(cairo_t* cr, const std::function<void(cairo_t*)>& shape, const sColour& colour, double radius,
                   double dx, double dy) {
  cairo_surface_t* target = cairo_get_target(cr);
  int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* m = cairo_create(mask);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  // The shape must land in the mask where it would land on the target, so the mask takes over the
  // caller's transform.
  cairo_set_matrix(m, &matrix);
  cairo_set_source_rgba(m, 0, 0, 0, 1);
  shape(m);
  cairo_destroy(m);
  BlurSurface(mask, radius);
  cairo_save(cr);
  // The mask is already in target pixels; keeping the transform would apply it twice. It also
  // makes dx and dy plain pixels.
  cairo_identity_matrix(cr);
  SetSource(cr, colour);
  cairo_mask_surface(cr, mask, dx, dy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

void DropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double distance, double radius,
                double opacity) {
  // Dividing by the length keeps distance in pixels whatever the direction constants are: 0.6 and
  // 0.8 move a distance of 10 by 6 and 8.
  double len = std::hypot(kShadowDx, kShadowDy);
  PaintSoftMask(cr, shape, palette::kInk.WithAlpha(opacity), radius, distance * kShadowDx / len,
                distance * kShadowDy / len);
}

}  // namespace contentgen
