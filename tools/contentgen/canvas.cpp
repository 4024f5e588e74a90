/*
 * Ties a Cairo surface and its drawing context to one object's lifetime, and offers a helper for
 * painting one surface onto another.
 */
#include "tools/contentgen/canvas.h"

#include "tools/contentgen/tga_writer.h"

#include <stdexcept>

namespace contentgen {

cCanvas::cCanvas(int width, int height, cairo_format_t format)
    : m_Width(width), m_Height(height), m_Surface(cairo_image_surface_create(format, width, height)),
      m_Cr(cairo_create(m_Surface)) {
  // Cairo reports a failed creation through the surface's status, not a null pointer.
  if (cairo_surface_status(m_Surface) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot create canvas");
}

cCanvas::~cCanvas() {
  cairo_destroy(m_Cr);
  cairo_surface_destroy(m_Surface);
}

void cCanvas::Save(const std::string& path) const { WriteTga(PictureFromSurface(m_Surface), path); }

void PaintSurface(cairo_t* cr, cairo_surface_t* source, double x, double y, double alpha) {
  // Saving and restoring keeps the caller's own source in place after the paint.
  cairo_save(cr);
  cairo_set_source_surface(cr, source, x, y);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

}  // namespace contentgen
