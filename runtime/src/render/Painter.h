#pragma once
// Draws display subtrees with cairo: transforms, alpha groups, masks as
// clips, filters on offscreen surfaces, cached rasters of vector content.
#include <cairo.h>

#include <cstdint>

#include "Content.h"
#include "DamageList.h"
#include "rt/core/Geom.h"
#include "rt/render/CairoRenderer.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace rt::render {

struct PaintContext {
  std::uint64_t epoch = 0;             // renderer generation; 0: no per-node caches
  const DamageList* damage = nullptr;  // skip subtrees outside it
  CairoRenderer::Stats* stats = nullptr;
  bool smoothBitmaps = false;  // BitmapData::draw with smoothing
};

class Painter {
 public:
  explicit Painter(PaintContext ctx) : ctx_(ctx), cull_(ctx.damage != nullptr) {}

  // n as a child: its visibility, alpha, mask and filters apply; m is the parent's matrix.
  void drawChild(cairo_t* cr, const DisplayObject& n, const Matrix& parent);
  // n as a source: drawn under m with its own transform, alpha, mask and filters ignored.
  void drawSource(cairo_t* cr, const DisplayObject& n, const Matrix& m);
  void drawChildren(cairo_t* cr, const DisplayObjectContainer& c, const Matrix& m);

 private:
  void drawLook(cairo_t* cr, const DisplayObject& n, const Matrix& m, double alpha, bool look);
  void drawBody(cairo_t* cr, const DisplayObject& n, const Matrix& m, double alpha);
  void drawFiltered(cairo_t* cr, const DisplayObject& n, const Matrix& m, double alpha);
  // n's subtree drawn under m into cr's target, then its filters applied there.
  void drawFilteredInto(cairo_t* cr, const DisplayObject& n, const Matrix& m);
  void drawContent(cairo_t* cr, const DisplayObject& n, const Matrix& m, double alpha);
  bool drawRaster(cairo_t* cr, const DisplayObject& n, const OwnContent& own, const Rectangle& local, const Matrix& m,
                  double alpha);
  bool drawTreeRaster(cairo_t* cr, const DisplayObjectContainer& n, const Matrix& m, double alpha);

  bool clipToMask(cairo_t* cr, const DisplayObject& n, const Matrix& m);

  PaintContext ctx_;
  bool cull_;
};

}  // namespace rt::render
