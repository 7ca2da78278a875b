#pragma once
// Replays recorded Graphics onto cairo.
#include <cairo.h>

#include "rt/core/Geom.h"
#include "rt/display/Graphics.h"

namespace rt::render {

// A matrix cairo can use: finite and invertible (a scale of 0 is neither).
bool usable(const Matrix& m);
// Sets m when usable; otherwise leaves cairo as it was and returns false.
bool setMatrix(cairo_t* cr, const Matrix& m);
// Fills and strokes every path in the current cairo space, alpha multiplied in.
void drawGraphics(cairo_t* cr, const Graphics& g, double alpha);
// Appends the filled outlines of g to the current path (for mask clips).
void appendOutline(cairo_t* cr, const Graphics& g);
// True when drawing g with alpha needs a group (overlapping parts).
bool overlaps(const Graphics& g);
void setRgb(cairo_t* cr, std::uint32_t rgb, double alpha);

}  // namespace rt::render
