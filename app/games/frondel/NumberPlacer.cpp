/*
 * Scatters points over a picture by random draws, testing each one against those already placed.
 * When the draws for a point run out, a scan over a regular lattice picks one instead. Points are
 * settled one after another and stay put, so the early ones narrow the room for the later ones.
 */
#include "games/frondel/NumberPlacer.h"

#include <cmath>
#include <limits>

namespace games::frondel {

namespace {

struct Range {
  int lo, hi;
};

// The margins of one side; a side too short for both holds its middle only.
Range range(double size) {
  // A side of 300 gives 50 to 250. A side of 80 would give 50 to 30, so both ends become its
  // middle, 40.
  int lo = NumberPlacer::MARGIN, hi = static_cast<int>(std::lround(size - NumberPlacer::MARGIN));
  if (hi < lo) lo = hi = static_cast<int>(std::lround(size / 2));
  return {lo, hi};
}

double nearest(const std::vector<rt::Point>& placed, rt::Point p) {
  // Infinity for an empty list makes the first point free wherever it falls.
  double d = std::numeric_limits<double>::infinity();
  for (const rt::Point& q : placed) d = std::min(d, std::hypot(p.x - q.x, p.y - q.y));
  return d;
}

std::vector<int> lattice(Range r) {
  std::vector<int> v;
  for (int a = r.lo; a <= r.hi; a += NumberPlacer::GRID) v.push_back(a);
  // The far margin joins even when the steps miss it: 50 to 75 gives 50, 60, 70, 75. Since range()
  // keeps lo <= hi, v is not empty here.
  if (v.back() != r.hi) v.push_back(r.hi);
  return v;
}

rt::Point fallback(const std::vector<rt::Point>& placed, Range rx, Range ry, rt::Point last) {
  rt::Point freeBest{}, anyBest{};
  // Starting at -1 lets even a distance of 0 count as a candidate.
  double freeD = std::numeric_limits<double>::infinity(), anyD = -1;
  bool found = false;
  for (int y : lattice(ry))
    for (int x : lattice(rx)) {
      rt::Point p{static_cast<double>(x), static_cast<double>(y)};
      if (NumberPlacer::isFree(placed, p)) {
        double d = std::hypot(p.x - last.x, p.y - last.y);
        if (d < freeD) {
          freeD = d;
          freeBest = p;
          found = true;
        }
      } else if (double d = nearest(placed, p); d > anyD) {
        anyD = d;
        anyBest = p;
      }
    }
  return found ? freeBest : anyBest;
}

}  // namespace

bool NumberPlacer::isFree(const std::vector<rt::Point>& placed, rt::Point p) { return nearest(placed, p) >= SPACING; }

std::vector<rt::Point> NumberPlacer::place(double w, double h, std::size_t count, const Draw& draw) {
  const Range rx = range(w), ry = range(h);
  std::vector<rt::Point> placed;
  for (std::size_t i = 0; i < count; ++i) {
    rt::Point p{};
    bool ok = false;
    for (int n = 0; n < ATTEMPTS && !ok; ++n) {
      int x = draw(rx.lo, rx.hi);
      int y = draw(ry.lo, ry.hi);
      p = {static_cast<double>(x), static_cast<double>(y)};
      ok = isFree(placed, p);
    }
    placed.push_back(ok ? p : fallback(placed, rx, ry, p));
  }
  return placed;
}

}  // namespace games::frondel
