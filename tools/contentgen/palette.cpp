/*
 * Hands cairo straight, non-premultiplied channels; cairo does the premultiplying.
 */
#include "tools/contentgen/palette.h"

namespace contentgen {

void SetSource(cairo_t* cr, const sColour& colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

}  // namespace contentgen
