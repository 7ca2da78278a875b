// BitmapData::draw: a subtree captured in its own coordinates.
#include <cairo.h>

#include "Painter.h"
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"

namespace rt {

void BitmapData::draw(const DisplayObject& source, const Matrix* m, bool smoothing) {
  if (disposed() || width_ <= 0 || height_ <= 0) return;
  cairo_surface_t* s =
      cairo_image_surface_create_for_data(pixels_.data(), CAIRO_FORMAT_ARGB32, width_, height_, stride());
  cairo_t* cr = cairo_create(s);
  // No per-node caches: a capture never disturbs what the stage renderer keeps.
  render::PaintContext ctx;
  ctx.smoothBitmaps = smoothing;
  render::Painter painter(ctx);
  painter.drawSource(cr, source, m ? *m : Matrix{});
  cairo_destroy(cr);
  cairo_surface_flush(s);
  cairo_surface_destroy(s);
  touch();
}

}  // namespace rt
