#pragma once
// Regions of the stage to redraw this frame: whole pixels, merged, capped in number.
#include <vector>

#include "rt/core/Geom.h"

namespace rt::render {

class DamageList {
 public:
  static constexpr int kMaxRects = 24;

  void clear() { rects_.clear(); }
  // Adds r (any space units are stage pixels), grown to whole pixels plus an
  // anti-aliasing margin and clipped to the stage.
  void add(const Rectangle& r);
  void addFull() { rects_.assign(1, bounds_); }
  void setStage(int w, int h) { bounds_ = {0, 0, double(w), double(h)}; }
  // Merges overlapping rectangles and keeps at most kMaxRects.
  void finish();
  bool empty() const { return rects_.empty(); }
  bool intersects(const Rectangle& r) const;
  const std::vector<Rectangle>& rects() const { return rects_; }
  double area() const;

 private:
  std::vector<Rectangle> rects_;
  Rectangle bounds_;
};

}  // namespace rt::render
