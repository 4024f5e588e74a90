#pragma once
// A Cairo drawing surface that owns its context and saves itself as a TGA.
#include <cairo.h>

#include <string>

namespace contentgen {

class cCanvas {
public:
  cCanvas(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
  ~cCanvas();
  cCanvas(const cCanvas&) = delete;
  cCanvas& operator=(const cCanvas&) = delete;

  cairo_t* Cr() const { return m_Cr; }
  cairo_surface_t* Surface() const { return m_Surface; }
  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  // Un-premultiplies and writes the canvas as a TGA.
  void Save(const std::string& path) const;

private:
  int m_Width;
  int m_Height;
  cairo_surface_t* m_Surface;
  cairo_t* m_Cr;
};

// Paints `source` (a whole surface) with its top-left at (x, y).
void PaintSurface(cairo_t* cr, cairo_surface_t* source, double x, double y, double alpha = 1.0);

}  // namespace contentgen
