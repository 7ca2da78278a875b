#include "Raster.h"

#include <algorithm>
#include <cmath>

#include "rt/render/LiveRasters.h"

namespace rt::render {

namespace {

constexpr double kMaxPixels = 1 << 21;
constexpr double kFar = 1e7;

std::size_t liveBytes = 0, peakBytes = 0;
std::size_t bytesOf(cairo_surface_t* s) {
  return std::size_t(cairo_image_surface_get_stride(s)) * std::size_t(cairo_image_surface_get_height(s));
}

// Sub-pixel offsets are kept to quarter pixels so a raster serves every
// position with the same fraction, and a whole-pixel move is a plain copy.
void splitOffset(double t, int& whole, double& frac) {
  double f = std::floor(t);
  whole = int(f);
  frac = std::round((t - f) * 4) / 4;
  if (frac >= 1) {
    whole += 1;
    frac = 0;
  }
}

}  // namespace

bool finiteWithin(const Rectangle& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
         std::fabs(r.x) < kFar && std::fabs(r.y) < kFar && r.width < kFar && r.height < kFar;
}

std::size_t liveRasterBytes() { return liveBytes; }
std::size_t liveRasterPeakBytes() { return peakBytes; }

void Raster::reset() {
  if (surface_) liveBytes -= bytesOf(surface_);
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = nullptr;
}

bool Raster::blit(cairo_t* cr, const Matrix& m, double alpha, std::uint64_t version,
                  const std::function<Rectangle(const Matrix&)>& covers,
                  const std::function<void(cairo_t*, const Matrix&)>& draw, bool* hit) {
  if (hit) *hit = false;
  if (!(std::fabs(m.tx) < kFar && std::fabs(m.ty) < kFar)) return false;
  int ix, iy;
  double fx, fy;
  splitOffset(m.tx, ix, fx);
  splitOffset(m.ty, iy, fy);
  Rectangle dr = covers(Matrix{m.a, m.b, m.c, m.d, fx, fy});
  if (dr.isEmpty()) return true;
  if (!finiteWithin(dr)) return false;
  int x0 = int(std::floor(dr.x)) - 2, y0 = int(std::floor(dr.y)) - 2;
  int w = int(std::ceil(dr.right())) + 2 - x0, h = int(std::ceil(dr.bottom())) + 2 - y0;
  if (double(w) * h > kMaxPixels) return false;

  bool same = surface_ && a_ == m.a && b_ == m.b && c_ == m.c && d_ == m.d && fx_ == fx && fy_ == fy &&
              version_ == version && ox_ == x0 && oy_ == y0;
  if (same) {
    if (hit) *hit = true;
  } else {
    // Same size: draw over the old pixels, cleared, instead of on a new surface.
    if (surface_ && cairo_image_surface_get_width(surface_) == w && cairo_image_surface_get_height(surface_) == h) {
      cairo_t* clear = cairo_create(surface_);
      cairo_set_operator(clear, CAIRO_OPERATOR_CLEAR);
      cairo_paint(clear);
      cairo_destroy(clear);
    } else {
      reset();
      surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
      peakBytes = std::max(peakBytes, liveBytes += bytesOf(surface_));
    }
    cairo_t* rc = cairo_create(surface_);
    draw(rc, Matrix{m.a, m.b, m.c, m.d, fx - x0, fy - y0});
    cairo_destroy(rc);
    cairo_surface_flush(surface_);
    a_ = m.a; b_ = m.b; c_ = m.c; d_ = m.d; fx_ = fx; fy_ = fy;
    version_ = version;
    ox_ = x0;
    oy_ = y0;
  }
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, surface_, ix + x0, iy + y0);
  if (alpha < 1) cairo_paint_with_alpha(cr, alpha);
  else cairo_paint(cr);
  cairo_restore(cr);
  return true;
}

}  // namespace rt::render
