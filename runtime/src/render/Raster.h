#pragma once
// Content drawn once under a fixed linear transform and quarter-pixel offset,
// then blitted at whole-pixel positions while neither it nor the key changes.
// All rasters share one memory budget; the least recently composited go first.
#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "rt/core/Geom.h"

namespace rt::render {

class Raster {
 public:
  enum class Result {
    Refused,  // too big, too far or over the budget: nothing drawn, draw directly
    Direct,   // drawn straight onto the target
    Made,     // raster drawn afresh, then composited
    Hit,      // the cached raster composited
  };

  Raster() = default;
  Raster(const Raster&) = delete;
  Raster& operator=(const Raster&) = delete;
  ~Raster() { reset(); }
  // Frees the pixels; the key is kept, so the same content comes back as a raster.
  void reset();
  // Frees the pixels and forgets the key.
  void forget();

  // Paints the content for matrix m with alpha, redrawing the raster first
  // when m's linear part, its sub-pixel offset or version differ from the
  // cached ones. covers(under) is the device rectangle the content takes under
  // the offset-free matrix; draw(cr, m) paints it. With deferred (and alpha 1)
  // a key seen for the first time is drawn straight onto cr at the placement
  // its raster would have; the raster is made when the same key comes back.
  template <class Covers, class Draw>
  Result blit(cairo_t* cr, const Matrix& m, double alpha, std::uint64_t version, bool deferred, Covers&& covers,
              Draw&& draw);

  // m with its offset at the quarter pixel a raster would place it on.
  static Matrix snap(const Matrix& m);

  // Pixel bytes held by every raster, and the most they may hold.
  static std::size_t liveBytes() { return live_; }
  static std::size_t peakBytes() { return peak_; }
  static std::size_t budget() { return budget_; }
  static void setBudget(std::size_t bytes) { budget_ = bytes; }
  // A new frame begins: rasters composited from now on are the most recent.
  static void nextFrame() { ++frame_; }

 private:
  struct Place {
    int ix = 0, iy = 0;                // whole-pixel part of the offset
    double fx = 0, fy = 0;             // quarter-pixel part
    int x0 = 0, y0 = 0, w = 0, h = 0;  // the raster's box, from (ix, iy)
  };
  enum class Step { Direct, Make, Hit, Refuse };
  static bool split(const Matrix& m, Place& p);
  // False when the box is too big to keep; empty boxes are w == 0.
  static bool fit(const Rectangle& covered, Place& p);
  Step step(const Matrix& m, std::uint64_t version, const Place& p, bool deferred);
  cairo_t* begin();
  // Finishes the raster drawn through rc and composites it.
  void end(cairo_t* rc, cairo_t* cr, const Place& p, double alpha);
  void composite(cairo_t* cr, const Place& p, double alpha);
  bool makeRoom(std::size_t bytes);
  void unlink();
  void toFront();

  cairo_surface_t* surface_ = nullptr;
  std::size_t bytes_ = 0;
  bool drawn_ = false;  // the surface holds old pixels
  bool keyed_ = false;
  double a_ = 0, b_ = 0, c_ = 0, d_ = 0, fx_ = 0, fy_ = 0;
  std::uint64_t version_ = 0;
  int ox_ = 0, oy_ = 0;  // offset from the node's whole-pixel origin
  // Rasters holding pixels, most recently composited first.
  Raster* prev_ = nullptr;
  Raster* next_ = nullptr;
  std::uint64_t used_ = 0;  // frame last composited in

  static Raster* head_;
  static Raster* tail_;
  static std::size_t live_;
  static std::size_t peak_;
  static std::size_t budget_;
  static std::uint64_t frame_;
};

template <class Covers, class Draw>
Raster::Result Raster::blit(cairo_t* cr, const Matrix& m, double alpha, std::uint64_t version, bool deferred,
                            Covers&& covers, Draw&& draw) {
  Place p;
  if (!split(m, p)) return Result::Refused;
  if (!fit(covers(Matrix{m.a, m.b, m.c, m.d, p.fx, p.fy}), p)) return Result::Refused;
  if (p.w == 0) return Result::Direct;  // covers nothing
  Step s = step(m, version, p, deferred && alpha >= 1);
  if (s == Step::Refuse) return Result::Refused;
  if (s == Step::Hit) {
    composite(cr, p, alpha);
    return Result::Hit;
  }
  bool direct = s == Step::Direct;
  cairo_t* target = direct ? cr : begin();
  if (direct) cairo_save(cr);
  draw(target, direct ? Matrix{m.a, m.b, m.c, m.d, p.ix + p.fx, p.iy + p.fy}
                      : Matrix{m.a, m.b, m.c, m.d, p.fx - p.x0, p.fy - p.y0});
  if (direct) {
    cairo_restore(cr);
    return Result::Direct;
  }
  end(target, cr, p, alpha);
  return Result::Made;
}

// Finite and near enough for whole-pixel arithmetic.
bool finiteWithin(const Rectangle& r);

}  // namespace rt::render
