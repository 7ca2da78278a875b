#pragma once
// The stage drawn afresh into a picture a test can read: pixels, their
// luminance, and the contrast between two of them.
#include <cstdint>
#include <utility>
#include <vector>

#include "rt/core/Geom.h"
#include "rt/host/HeadlessHost.h"

namespace testkit {

class Picture {
 public:
  // The host's stage as it stands, drawn now.
  explicit Picture(rt::host::HeadlessHost& host);

  int width() const { return width_; }
  int height() const { return height_; }
  // 0xAARRGGBB, premultiplied as drawn (the stage is opaque).
  std::uint32_t at(int x, int y) const;
  // Relative luminance of the pixel, 0 (black) to 1 (white), as the web's
  // contrast rules define it.
  double luminance(int x, int y) const;

  // The contrast ratio of two luminances: 1 (none) to 21 (black on white).
  static double contrast(double a, double b);
  // Whether two pixels differ by more than tolerance in any channel.
  static bool differ(std::uint32_t a, std::uint32_t b, int tolerance = 24);
  // The pixels of the box (cut to the picture) where a and b differ.
  static std::vector<std::pair<int, int>> changed(const Picture& a, const Picture& b, rt::Rectangle box);
  // Whether the two pictures are alike (within tolerance) over the box.
  static bool same(const Picture& a, const Picture& b, rt::Rectangle box, int tolerance = 2);

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace testkit
