#pragma once
// A picture as the game's files hold it: straight (non-premultiplied) RGBA,
// rows top to bottom. Cairo works premultiplied, which loses the colour of
// fully transparent pixels; level pictures need that colour, so a picture can
// also be built from a separate colour surface and alpha surface.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace contentgen {

struct sRgba {
  uint8_t r, g, b, a;
};

class cPicture {
public:
  cPicture(int width, int height);
  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  sRgba& At(int x, int y) { return m_Pixels[size_t(y) * m_Width + x]; }
  const sRgba& At(int x, int y) const { return m_Pixels[size_t(y) * m_Width + x]; }

private:
  int m_Width;
  int m_Height;
  std::vector<sRgba> m_Pixels;
};

// Un-premultiplies a Cairo ARGB32 (or RGB24, read as opaque) surface.
cPicture PictureFromSurface(cairo_surface_t* surface);
// Colour from an ARGB32/RGB24 surface drawn opaque, alpha from an A8 or ARGB32
// surface (its alpha channel). Both must have the same size.
cPicture PictureFromColourAndAlpha(cairo_surface_t* colour, cairo_surface_t* alpha);

}  // namespace contentgen
