#include "DamageList.h"

#include <cmath>

namespace rt::render {

void DamageList::add(const Rectangle& r) {
  if (!(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height))) {
    // Bounds we cannot trust: anything may have changed.
    if (!(r.width <= 0 || r.height <= 0)) rects_.push_back(bounds_);
    return;
  }
  if (r.isEmpty()) return;
  double l = std::floor(r.x) - 1, t = std::floor(r.y) - 1;
  Rectangle px{l, t, std::ceil(r.right()) + 1 - l, std::ceil(r.bottom()) + 1 - t};
  px = px.intersection(bounds_);
  if (!px.isEmpty()) rects_.push_back(px);
}

void DamageList::finish() {
  auto area = [](const Rectangle& r) { return r.width * r.height; };
  double stage = area(bounds_);
  if (this->area() > 1.2 * stage) {
    addFull();
    return;
  }
  // Each rectangle joins the kept one it grows least, or starts a new one
  // while there is room and joining would grow the region.
  std::vector<Rectangle> kept;
  for (const Rectangle& r : rects_) {
    std::size_t best = 0;
    double bestGrow = 1e300;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      double grow = area(kept[i].unite(r)) - area(kept[i]) - area(r);
      if (grow < bestGrow) {
        bestGrow = grow;
        best = i;
      }
    }
    if (kept.empty() || (bestGrow > 0 && kept.size() < std::size_t(kMaxRects))) kept.push_back(r);
    else kept[best] = kept[best].unite(r);
  }
  // Joining can make kept rectangles overlap; join those too.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < kept.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < kept.size() && !joined; ++j)
        if (kept[i].intersects(kept[j])) {
          kept[i] = kept[i].unite(kept[j]);
          kept.erase(kept.begin() + j);
          joined = true;
        }
  }
  rects_ = std::move(kept);
  // Past most of the stage one rectangle is cheaper than many clips.
  if (this->area() > 0.6 * stage) addFull();
}

bool DamageList::intersects(const Rectangle& r) const {
  for (const Rectangle& d : rects_)
    if (d.intersects(r)) return true;
  return false;
}

double DamageList::area() const {
  double a = 0;
  for (const Rectangle& r : rects_) a += r.width * r.height;
  return a;
}

}  // namespace rt::render
