#pragma once
// Filters applied to an offscreen ARGB32 (premultiplied) surface in place.
#include <cairo.h>

#include "rt/display/Filter.h"

namespace rt::render {

// How far a filter reaches beyond the drawn pixels, in pixels.
double filterMargin(const Filter& f);
void applyGlow(cairo_surface_t* s, const GlowFilter& g);
void applyColorMatrix(cairo_surface_t* s, const ColorMatrixFilter& m);
// Box blur of an 8-bit plane, two passes each way (close to a gaussian).
void blurPlane(unsigned char* plane, int w, int h, double blurX, double blurY);

}  // namespace rt::render
