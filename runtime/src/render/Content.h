#pragma once
// A node's own content (graphics, text field, bitmap): what it covers and how it draws.
#include <cairo.h>

#include <cstdint>

#include "rt/core/Geom.h"

namespace rt {
class Bitmap;
class DisplayObject;
class Graphics;
class TextField;
}  // namespace rt

namespace rt::render {

// What a node draws of its own, told apart once (at most one is set).
struct OwnContent {
  OwnContent(const DisplayObject& n);  // NOLINT: stands for the node where one is asked
  const Graphics* graphics = nullptr;
  const TextField* text = nullptr;
  const Bitmap* bitmap = nullptr;
};

// Device-space bounds of n's own content (not children) under m.
Rectangle contentBoundsUnder(const DisplayObject& n, const Matrix& m);
// n's own content rectangle in its own space (empty when it draws nothing).
Rectangle localContentRect(const OwnContent& n);
// r grown by how far n's filters reach.
Rectangle withFilterMargin(const DisplayObject& n, const Rectangle& r);
// Bounds of what drawing n under m covers (hidden parts and mask objects skipped).
Rectangle subtreeBounds(const DisplayObject& n, const Matrix& m, bool ownFilters = true);

// Draws n's own content in the current cairo space, alpha multiplied in.
// smoothBitmaps: bitmaps are smoothed even where their own flag says not.
void drawContentDirect(cairo_t* cr, const OwnContent& n, double alpha, bool smoothBitmaps = false);
// Drawing n's content with alpha < 1 needs a group (its parts overlap).
bool contentNeedsGroup(const OwnContent& n);
// Shapes and text fields are drawn from cached rasters.
bool rasterizable(const OwnContent& n);
// Changes whenever the content's look changes (graphics, text layout).
std::uint64_t contentStamp(const OwnContent& n);

}  // namespace rt::render
