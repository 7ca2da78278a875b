/*
 * Draws a host's stage once and keeps a copy of its pixels, then answers questions about that
 * copy. The constructor is the one place that touches the renderer, so a Picture stays as it was
 * while the stage moves on, and a test can take one before a change and one after. The comparisons
 * walk the part of a box that both pictures cover and judge each pixel pair channel by channel.
 * Luminance and contrast work on single pixels and on plain numbers.
 */
#include "testkit/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace testkit {

namespace {

// Turns one 8-bit sRGB channel into linear light. Only the low byte of v counts, so callers may
// pass a shifted pixel without masking it. For example 128 gives 128 / 255 = 0.502, which is above
// 0.04045 and so becomes about 0.216.
double channel(std::uint32_t v) {
  double c = static_cast<double>(v & 0xFF) / 255;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The box's whole pixels, cut to the picture.
void span(rt::Rectangle box, int w, int h, int& x0, int& y0, int& x1, int& y1) {
  // The near edges round down and the far edges round up, so a partly covered pixel counts; x1 and
  // y1 are exclusive. A box from x 1.5 to 3.5 gives x0 = 1 and x1 = 4, the columns 1 to 3. A box
  // outside the picture leaves an empty range.
  x0 = std::max(0, static_cast<int>(std::floor(box.x)));
  y0 = std::max(0, static_cast<int>(std::floor(box.y)));
  x1 = std::min(w, static_cast<int>(std::ceil(box.right())));
  y1 = std::min(h, static_cast<int>(std::ceil(box.bottom())));
}

}  // namespace

Picture::Picture(rt::host::HeadlessHost& host) {
  rt::CairoRenderer& r = host.renderer();
  r.invalidateAll();
  r.render(host.stage());
  width_ = r.width();
  height_ = r.height();
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  // Rows are copied one by one because the renderer's stride may be wider than a row's pixels,
  // while pixels_ holds the rows without gaps.
  for (int y = 0; y < height_; ++y)
    std::memcpy(&pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)], r.pixels() + y * r.stride(),
                static_cast<std::size_t>(width_) * 4);
}

std::uint32_t Picture::at(int x, int y) const {
  // Row-major index with no range check: x must lie in 0..width-1 and y in 0..height-1. In a
  // picture 960 wide, (5, 2) is element 1925.
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

double Picture::luminance(int x, int y) const {
  std::uint32_t p = at(x, y);
  // Red, green and blue come from bits 16, 8 and 0, and alpha plays no part. The weights add up to
  // 1, so white gives 1.
  return 0.2126 * channel(p >> 16) + 0.7152 * channel(p >> 8) + 0.0722 * channel(p);
}

// The order of the arguments does not matter. The added 0.05 keeps the divisor above zero for
// black: 1.05 / 0.05 = 21.
double Picture::contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

bool Picture::differ(std::uint32_t a, std::uint32_t b, int tolerance) {
  // Goes through all four bytes, alpha included. The test is strict: with a tolerance of 24, a
  // difference of 24 still counts as alike and 25 does not.
  for (int s = 0; s < 32; s += 8)
    if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > tolerance) return true;
  return false;
}

std::vector<std::pair<int, int>> Picture::changed(const Picture& a, const Picture& b, rt::Rectangle box) {
  std::vector<std::pair<int, int>> out;
  int x0, y0, x1, y1;
  // Cut to the smaller width and height, so at() stays in range for both pictures even when their
  // sizes differ. The points come out row by row, judged with differ()'s default tolerance, which
  // is coarser than that of same().
  span(box, std::min(a.width_, b.width_), std::min(a.height_, b.height_), x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (differ(a.at(x, y), b.at(x, y))) out.emplace_back(x, y);
  return out;
}

bool Picture::same(const Picture& a, const Picture& b, rt::Rectangle box, int tolerance) {
  int x0, y0, x1, y1;
  // An empty overlap has no pixel to differ, so the answer is then true.
  span(box, std::min(a.width_, b.width_), std::min(a.height_, b.height_), x0, y0, x1, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (differ(a.at(x, y), b.at(x, y), tolerance)) return false;
  return true;
}

}  // namespace testkit
