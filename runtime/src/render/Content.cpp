/*
 * Measures and paints what a display node draws itself: graphics, a text field or a bitmap.
 * OwnContent finds the kind by casting once, and the other functions branch on the pointer it set.
 * The bounds functions build on each other, from the local rectangle through the transformed one
 * to a whole subtree with filters.
 */
#include "Content.h"

#include <cmath>

#include "Filters.h"
#include "GraphicsDraw.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/TextField.h"
#include "rt/text/TextLayout.h"

namespace rt::render {

namespace {

Rectangle grow(const Rectangle& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

void drawTextField(cairo_t* cr, const TextField& t, double alpha) {
  double w = t.boxWidth(), h = t.boxHeight();
  if (t.background()) {
    setRgb(cr, t.backgroundColor(), alpha);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
  }
  text::TextLayout& layout = t.layout();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  // The group lets the text be drawn opaque and faded once, so overlapping glyphs do not show
  // through each other.
  if (alpha < 1) cairo_push_group(cr);
  layout.draw(cr, TextField::GUTTER + layout.alignOffset(), TextField::GUTTER);
  if (alpha < 1) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
  if (t.border()) {
    setRgb(cr, 0x000000, alpha);
    cairo_set_line_width(cr, 1);
    // Half a unit inside, so the line of width 1 covers the outermost unit of the box instead of
    // straddling its edge.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_stroke(cr);
  }
}

void drawBitmap(cairo_t* cr, const Bitmap& b, double alpha, bool smooth) {
  BitmapData* d = b.bitmapData();
  if (!d || d->width() <= 0 || d->height() <= 0) return;
  // Wraps the bitmap's own memory without copying, so the surface must be gone before the pixels
  // are.
  cairo_surface_t* img = cairo_image_surface_create_for_data(const_cast<unsigned char*>(d->data()), CAIRO_FORMAT_ARGB32,
                                                             d->width(), d->height(), d->stride());
  cairo_save(cr);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), smooth || b.smoothing() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, d->width(), d->height());
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_surface_destroy(img);
}

}  // namespace

// The text branch is empty because its condition already stores the pointer. A node of another
// kind leaves all three null and draws nothing itself.
OwnContent::OwnContent(const DisplayObject& n) {
  if (auto* s = dynamic_cast<const Shape*>(&n)) graphics = &s->graphics();
  else if (auto* s = dynamic_cast<const Sprite*>(&n)) graphics = &s->graphics();
  else if ((text = dynamic_cast<const TextField*>(&n))) {
  } else bitmap = dynamic_cast<const Bitmap*>(&n);
}

Rectangle localContentRect(const OwnContent& n) {
  if (const Graphics* g = n.graphics) return g->empty() ? Rectangle{} : g->bounds(true);
  if (const TextField* t = n.text) return Rectangle{0, 0, t->boxWidth(), t->boxHeight()}.unite(t->contentBounds(true));
  if (const Bitmap* b = n.bitmap) {
    BitmapData* d = b->bitmapData();
    return d ? d->rect() : Rectangle{};
  }
  return {};
}

Rectangle contentBoundsUnder(const DisplayObject& n, const Matrix& m) {
  Rectangle r = localContentRect(n);
  // A rectangle flat in one direction stays, since a straight line has one: 10 by 0 grows to 14 by
  // 4 under the identity matrix.
  if (r.width < 0 || r.height < 0 || (r.width == 0 && r.height == 0)) return {};
  // Room for anti-aliasing and hairline strokes.
  return grow(m.transform(r), 2);
}

Rectangle withFilterMargin(const DisplayObject& n, const Rectangle& r) {
  if (r.isEmpty()) return r;
  double margin = 0;
  // Margins add up because each filter works on the output of the one before: 3 and 5 give 8 on
  // each side.
  for (const Filter& f : n.filters()) margin += filterMargin(f);
  return margin > 0 ? grow(r, margin) : r;
}

// Recurses with each child's matrix combined with m, so the result is in the space m maps to.
// ownFilters concerns only n itself; filters of descendants are counted in any case. Whether n
// itself is visible is not checked here.
Rectangle subtreeBounds(const DisplayObject& n, const Matrix& m, bool ownFilters) {
  Rectangle b = contentBoundsUnder(n, m);
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&n))
    for (const auto& child : c->children())
      if (child->visible() && !child->maskedBy()) b = b.unite(subtreeBounds(*child, m * child->localMatrix(), true));
  return ownFilters ? withFilterMargin(n, b) : b;
}

void drawContentDirect(cairo_t* cr, const OwnContent& n, double alpha, bool smoothBitmaps) {
  if (n.graphics) drawGraphics(cr, *n.graphics, alpha);
  else if (n.text) drawTextField(cr, *n.text, alpha);
  else if (n.bitmap) drawBitmap(cr, *n.bitmap, alpha, smoothBitmaps);
}

bool contentNeedsGroup(const OwnContent& n) {
  if (n.graphics) return overlaps(*n.graphics);
  // Background and border lie under or over the glyphs, so fading each part by itself would let
  // one show through another.
  if (n.text) return n.text->background() || n.text->border();
  return false;  // a bitmap is one paint
}

bool rasterizable(const OwnContent& n) {
  if (n.graphics) return !n.graphics->empty();
  return n.text != nullptr;
}

// Meaningful only for what rasterizable() accepts: a bitmap gives 0 whatever its pixels are.
std::uint64_t contentStamp(const OwnContent& n) {
  if (n.graphics) return n.graphics->version();
  if (n.text) return n.text->layout().generation();
  return 0;
}

}  // namespace rt::render
