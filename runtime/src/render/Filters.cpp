#include "Filters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rt::render {

namespace {

// The rounded mean of a window of 2r+1 samples from their sum, as a multiply:
// exact for sums of 8-bit samples while the window is under 4096; wider ones divide.
struct BoxMean {
  explicit BoxMean(int r) : win(2 * r + 1), inv(((std::uint64_t(1) << 32) + win - 1) / win) {}
  unsigned char operator()(int sum) const {
    int v = sum + win / 2;
    return static_cast<unsigned char>(win < 4096 ? (std::uint64_t(v) * inv) >> 32 : std::uint64_t(v / win));
  }
  int win;
  std::uint64_t inv;
};

// One box pass along a row of n samples, zero beyond both ends.
void boxRow(unsigned char* p, int n, int r, std::vector<int>& padded) {
  BoxMean mean(r);
  padded.assign(std::size_t(n) + 2 * r + 1, 0);
  for (int i = 0; i < n; ++i) padded[r + i] = p[i];
  int sum = 0;
  for (int i = 0; i < 2 * r; ++i) sum += padded[i];
  for (int i = 0; i < n; ++i) {
    sum += padded[i + 2 * r];
    p[i] = mean(sum);
    sum -= padded[i];
  }
}

// One box pass down columns [x0, x1) over rows [y0, y1) of a plane w wide,
// zero beyond those rows; row by row, keeping the last r + 1 rows as they were.
void boxColumns(unsigned char* plane, int w, int x0, int x1, int y0, int y1, int r, std::vector<int>& sums,
                std::vector<unsigned char>& kept) {
  BoxMean mean(r);
  std::size_t n = std::size_t(std::max(0, x1 - x0));
  sums.assign(n, 0);
  kept.resize(n * (r + 1));
  auto row = [&](int y) { return plane + std::size_t(y) * w + x0; };
  for (int y = y0; y < std::min(y1, y0 + r); ++y)
    for (std::size_t x = 0; x < n; ++x) sums[x] += row(y)[x];
  for (int y = y0; y < y1; ++y) {
    if (y + r < y1)
      for (std::size_t x = 0; x < n; ++x) sums[x] += row(y + r)[x];
    unsigned char* here = row(y);
    unsigned char* keep = kept.data() + std::size_t((y - y0) % (r + 1)) * n;
    std::copy(here, here + n, keep);
    for (std::size_t x = 0; x < n; ++x) here[x] = mean(sums[x]);
    if (y - r >= y0) {
      const unsigned char* gone = kept.data() + std::size_t((y - r - y0) % (r + 1)) * n;
      for (std::size_t x = 0; x < n; ++x) sums[x] -= gone[x];
    }
  }
}

std::uint8_t clamp8(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); }

}  // namespace

double filterMargin(const Filter& f) {
  // An inner glow stays inside, but its blur still reads that far out.
  if (f.kind != Filter::Kind::Glow) return 0;
  return std::ceil(std::max(f.glow.blurX, f.glow.blurY)) + 2;
}

void blurPlane(unsigned char* plane, int w, int h, double blurX, double blurY) {
  int rx = std::max(0, int(std::lround(blurX / 2))), ry = std::max(0, int(std::lround(blurY / 2)));
  // Lines of zeros stay zero: only the box of non-zero samples, grown by
  // each pass's reach, is blurred.
  int x0 = w, x1 = 0, y0 = h, y1 = 0;
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = plane + std::size_t(y) * w;
    int first = 0;
    while (first < w && row[first] == 0) ++first;
    if (first == w) continue;
    int last = w;
    while (row[last - 1] == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y + 1;
  }
  if (x0 >= x1) return;
  std::vector<int> sums;
  std::vector<unsigned char> kept;
  for (int pass = 0; pass < 2; ++pass) {
    if (rx > 0) {
      x0 = std::max(0, x0 - rx);
      x1 = std::min(w, x1 + rx);
      for (int y = y0; y < y1; ++y) boxRow(plane + std::size_t(y) * w + x0, x1 - x0, rx, sums);
    }
    if (ry > 0) {
      y0 = std::max(0, y0 - ry);
      y1 = std::min(h, y1 + ry);
      boxColumns(plane, w, x0, x1, y0, y1, ry, sums, kept);
    }
  }
}

void applyGlow(cairo_surface_t* s, const GlowFilter& g) {
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<unsigned char> plane(std::size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      unsigned a = row[x] >> 24;
      plane[y * w + x] = static_cast<unsigned char>(g.inner ? 255 - a : a);
    }
  }
  blurPlane(plane.data(), w, h, g.blurX, g.blurY);
  double cr = ((g.color >> 16) & 0xFF) / 255.0, cg = ((g.color >> 8) & 0xFF) / 255.0, cb = (g.color & 0xFF) / 255.0;
  double k = std::clamp(g.strength, 0.0, 255.0) * std::clamp(g.alpha, 0.0, 1.0);
  // An outer glow behind the object leaves the pixels it does not reach, and
  // the opaque ones, as they are.
  bool behind = !g.inner && !g.knockout;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    const unsigned char* glow = plane.data() + std::size_t(y) * w;
    for (int x = 0; x < w; ++x) {
      std::uint32_t px = row[x];
      if (behind && (glow[x] == 0 || (px >> 24) == 255)) continue;
      double sa = (px >> 24) / 255.0;
      double ga = std::min(1.0, glow[x] / 255.0 * k);
      double sr = ((px >> 16) & 0xFF) / 255.0, sg = ((px >> 8) & 0xFF) / 255.0, sb = (px & 0xFF) / 255.0;
      double orr, og, ob, oa;
      if (g.inner) {
        ga *= sa;  // only where the object is
        if (g.knockout) {
          orr = cr * ga;
          og = cg * ga;
          ob = cb * ga;
          oa = ga;
        } else {
          orr = cr * ga + sr * (1 - ga);
          og = cg * ga + sg * (1 - ga);
          ob = cb * ga + sb * (1 - ga);
          oa = sa;
        }
      } else if (g.knockout) {
        ga *= 1 - sa;  // only outside the object
        orr = cr * ga;
        og = cg * ga;
        ob = cb * ga;
        oa = ga;
      } else {  // object over its glow
        orr = sr + cr * ga * (1 - sa);
        og = sg + cg * ga * (1 - sa);
        ob = sb + cb * ga * (1 - sa);
        oa = sa + ga * (1 - sa);
      }
      row[x] = std::uint32_t(clamp8(oa * 255)) << 24 | std::uint32_t(clamp8(orr * 255)) << 16 |
               std::uint32_t(clamp8(og * 255)) << 8 | clamp8(ob * 255);
    }
  }
  cairo_surface_mark_dirty(s);
}

void applyColorMatrix(cairo_surface_t* s, const ColorMatrixFilter& cm) {
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const auto& m = cm.matrix;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      std::uint32_t px = row[x];
      double a = px >> 24, r = 0, g = 0, b = 0;
      if (a > 0) {  // un-premultiply
        r = ((px >> 16) & 0xFF) * 255.0 / a;
        g = ((px >> 8) & 0xFF) * 255.0 / a;
        b = (px & 0xFF) * 255.0 / a;
      }
      double nr = std::clamp(m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4], 0.0, 255.0);
      double ng = std::clamp(m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9], 0.0, 255.0);
      double nb = std::clamp(m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14], 0.0, 255.0);
      double na = std::clamp(m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19], 0.0, 255.0);
      double f = na / 255.0;
      row[x] = std::uint32_t(clamp8(na)) << 24 | std::uint32_t(clamp8(nr * f)) << 16 |
               std::uint32_t(clamp8(ng * f)) << 8 | clamp8(nb * f);
    }
  }
  cairo_surface_mark_dirty(s);
}

}  // namespace rt::render
