#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace rt::render {

namespace {

// Past about half a megapixel (a backdrop) an object is drawn directly,
// clipped to the damage, rather than kept.
constexpr double kMaxPixels = 1 << 19;
constexpr double kFar = 1e7;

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

Raster* Raster::head_ = nullptr;
Raster* Raster::tail_ = nullptr;
std::size_t Raster::live_ = 0;
std::size_t Raster::peak_ = 0;
std::size_t Raster::budget_ = std::size_t(32) << 20;
std::uint64_t Raster::frame_ = 1;

bool finiteWithin(const Rectangle& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
         std::fabs(r.x) < kFar && std::fabs(r.y) < kFar && r.width < kFar && r.height < kFar;
}

void Raster::reset() {
  if (!surface_) return;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  live_ -= bytes_;
  bytes_ = 0;
  unlink();
}

void Raster::forget() {
  reset();
  keyed_ = false;
}

Matrix Raster::snap(const Matrix& m) {
  Place p;
  if (!split(m, p)) return m;
  return {m.a, m.b, m.c, m.d, p.ix + p.fx, p.iy + p.fy};
}

bool Raster::split(const Matrix& m, Place& p) {
  if (!(std::fabs(m.tx) < kFar && std::fabs(m.ty) < kFar)) return false;
  splitOffset(m.tx, p.ix, p.fx);
  splitOffset(m.ty, p.iy, p.fy);
  return true;
}

bool Raster::fit(const Rectangle& dr, Place& p) {
  if (dr.isEmpty()) {
    p.w = p.h = 0;
    return true;
  }
  if (!finiteWithin(dr)) return false;
  p.x0 = int(std::floor(dr.x)) - 2;
  p.y0 = int(std::floor(dr.y)) - 2;
  p.w = int(std::ceil(dr.right())) + 2 - p.x0;
  p.h = int(std::ceil(dr.bottom())) + 2 - p.y0;
  return double(p.w) * p.h <= kMaxPixels;
}

Raster::Step Raster::step(const Matrix& m, std::uint64_t version, const Place& p, bool deferred) {
  bool same = keyed_ && a_ == m.a && b_ == m.b && c_ == m.c && d_ == m.d && fx_ == p.fx && fy_ == p.fy &&
              version_ == version && ox_ == p.x0 && oy_ == p.y0;
  if (same && surface_) return Step::Hit;
  if (!same) {
    keyed_ = true;
    a_ = m.a;
    b_ = m.b;
    c_ = m.c;
    d_ = m.d;
    fx_ = p.fx;
    fy_ = p.fy;
    version_ = version;
    ox_ = p.x0;
    oy_ = p.y0;
    // Seen once so far: it may never be drawn the same way again.
    if (deferred) {
      reset();
      return Step::Direct;
    }
  }
  bool sameSize =
      surface_ && cairo_image_surface_get_width(surface_) == p.w && cairo_image_surface_get_height(surface_) == p.h;
  if (sameSize) return Step::Make;
  reset();
  std::size_t bytes = std::size_t(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, p.w)) * std::size_t(p.h);
  if (!makeRoom(bytes)) return deferred ? Step::Direct : Step::Refuse;
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    return deferred ? Step::Direct : Step::Refuse;
  }
  drawn_ = false;
  bytes_ = bytes;
  live_ += bytes;
  peak_ = std::max(peak_, live_);
  toFront();
  return Step::Make;
}

cairo_t* Raster::begin() {
  cairo_t* rc = cairo_create(surface_);
  if (drawn_) {
    // Same size: drawn over the old pixels, cleared (a new surface is clear).
    cairo_set_operator(rc, CAIRO_OPERATOR_CLEAR);
    cairo_paint(rc);
    cairo_set_operator(rc, CAIRO_OPERATOR_OVER);
  }
  drawn_ = true;
  return rc;
}

void Raster::end(cairo_t* rc, cairo_t* cr, const Place& p, double alpha) {
  cairo_destroy(rc);
  cairo_surface_flush(surface_);
  composite(cr, p, alpha);
}

void Raster::composite(cairo_t* cr, const Place& p, double alpha) {
  toFront();
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, surface_, p.ix + p.x0, p.iy + p.y0);
  if (alpha < 1) cairo_paint_with_alpha(cr, alpha);
  else cairo_paint(cr);
  cairo_restore(cr);
}

// Evicts the least recently composited rasters, but none composited in this
// frame (that would only trade one for another), until bytes more fit.
bool Raster::makeRoom(std::size_t bytes) {
  while (live_ + bytes > budget_ && tail_ && tail_->used_ != frame_) tail_->reset();
  return live_ + bytes <= budget_;
}

void Raster::unlink() {
  if (prev_) prev_->next_ = next_;
  else if (head_ == this) head_ = next_;
  if (next_) next_->prev_ = prev_;
  else if (tail_ == this) tail_ = prev_;
  prev_ = next_ = nullptr;
}

void Raster::toFront() {
  used_ = frame_;
  if (head_ == this) return;
  unlink();
  next_ = head_;
  if (head_) head_->prev_ = this;
  head_ = this;
  if (!tail_) tail_ = this;
}

}  // namespace rt::render
