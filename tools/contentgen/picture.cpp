/*
 * Converts cairo image surfaces to straight RGBA by reading their pixel memory directly. Both
 * converters flush first, walk the rows by stride and divide the colour by the surface's own
 * alpha. They differ in the alpha they store: one keeps that of the same surface, the other takes
 * it from a second surface, so colour can survive under full transparency. Unsupported formats and
 * unequal sizes throw.
 */
#include "tools/contentgen/picture.h"

#include <stdexcept>

namespace contentgen {

cPicture::cPicture(int width, int height)
    : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height, sRgba{0, 0, 0, 0}) {}

namespace {

uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
  // Nothing of the colour is left at zero alpha, and the division below would fail.
  if (alpha == 0) return 0;
  // Adding half the divisor rounds to nearest: channel 64 at alpha 128 gives 16384 / 128 = 128. A
  // channel above its alpha would exceed 255, hence the clamp.
  uint32_t v = (channel * 255 + alpha / 2) / alpha;
  return uint8_t(v > 255 ? 255 : v);
}

uint8_t AlphaAt(cairo_surface_t* surface, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(surface) + size_t(y) * cairo_image_surface_get_stride(surface);
  switch (cairo_image_surface_get_format(surface)) {
    case CAIRO_FORMAT_A8: return row[x];
    // Cairo stores these pixels as native-endian words, so the shift finds alpha on any byte
    // order.
    case CAIRO_FORMAT_ARGB32: return uint8_t(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    case CAIRO_FORMAT_RGB24: return 255;
    default: throw std::runtime_error("alpha surface must be A8, ARGB32 or RGB24");
  }
}

const uint32_t* Row(cairo_surface_t* surface, int y) {
  cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
    throw std::runtime_error("colour surface must be ARGB32 or RGB24");
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                           size_t(y) * cairo_image_surface_get_stride(surface));
}

}  // namespace

cPicture PictureFromSurface(cairo_surface_t* surface) {
  // Pending drawing has to reach the pixel memory before it is read.
  cairo_surface_flush(surface);
  // The top byte of an RGB24 pixel is undefined and must not be read as alpha.
  bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
  cPicture picture(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  for (int y = 0; y < picture.Height(); ++y) {
    const uint32_t* row = Row(surface, y);
    for (int x = 0; x < picture.Width(); ++x) {
      uint32_t p = row[x];
      uint32_t a = opaque ? 255 : p >> 24;
      picture.At(x, y) = sRgba{Unpremultiply((p >> 16) & 255, a), Unpremultiply((p >> 8) & 255, a),
                               Unpremultiply(p & 255, a), uint8_t(a)};
    }
  }
  return picture;
}

cPicture PictureFromColourAndAlpha(cairo_surface_t* colour, cairo_surface_t* alpha) {
  cairo_surface_flush(colour);
  cairo_surface_flush(alpha);
  int w = cairo_image_surface_get_width(colour), h = cairo_image_surface_get_height(colour);
  if (w != cairo_image_surface_get_width(alpha) || h != cairo_image_surface_get_height(alpha))
    throw std::runtime_error("colour and alpha surfaces differ in size");
  cPicture picture(w, h);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = Row(colour, y);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      // Used only to recover the colour; the stored alpha comes from the other surface.
      uint32_t a = cairo_image_surface_get_format(colour) == CAIRO_FORMAT_RGB24 ? 255 : p >> 24;
      // The colour surface is painted opaque; un-premultiply in case it is not.
      picture.At(x, y) = sRgba{Unpremultiply((p >> 16) & 255, a), Unpremultiply((p >> 8) & 255, a),
                               Unpremultiply(p & 255, a), AlphaAt(alpha, x, y)};
    }
  }
  return picture;
}

}  // namespace contentgen
