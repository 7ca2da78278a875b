#pragma once
// Content drawn once under a fixed linear transform and quarter-pixel offset,
// then blitted at whole-pixel positions while neither it nor the key changes.
#include <cairo.h>

#include <cstdint>
#include <functional>

#include "rt/core/Geom.h"

namespace rt::render {

class Raster {
 public:
  Raster() = default;
  Raster(const Raster&) = delete;
  Raster& operator=(const Raster&) = delete;
  ~Raster() { reset(); }
  void reset();

  // Paints the raster for matrix m with alpha, redrawing it first when m's
  // linear part, its sub-pixel offset or version differ from the cached ones.
  // covers(under) is the device rectangle the content takes under the
  // offset-free matrix; draw(cr, m) paints it. Returns false (drawing
  // nothing) when the raster would be too big or too far: draw directly then.
  bool blit(cairo_t* cr, const Matrix& m, double alpha, std::uint64_t version,
            const std::function<Rectangle(const Matrix&)>& covers,
            const std::function<void(cairo_t*, const Matrix&)>& draw, bool* hit = nullptr);

 private:
  cairo_surface_t* surface_ = nullptr;
  double a_ = 0, b_ = 0, c_ = 0, d_ = 0, fx_ = 0, fy_ = 0;
  std::uint64_t version_ = 0;
  int ox_ = 0, oy_ = 0;  // offset from the node's whole-pixel origin
};

// Finite and near enough for whole-pixel arithmetic.
bool finiteWithin(const Rectangle& r);

}  // namespace rt::render
