#include "rt/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt {

namespace {

std::uint32_t premultiply(std::uint32_t argb) {
  std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  auto m = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (m((argb >> 16) & 0xFF) << 16) | (m((argb >> 8) & 0xFF) << 8) | m(argb & 0xFF);
}

std::uint32_t unpremultiply(std::uint32_t p) {
  std::uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto u = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (u((p >> 16) & 0xFF) << 16) | (u((p >> 8) & 0xFF) << 8) | u(p & 0xFF);
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(std::max(0, width)), height_(std::max(0, height)), transparent_(transparent) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  fillRect(rect(), fillColor);
  version_ = 0;
}

BitmapData::~BitmapData() = default;

std::uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  std::uint32_t p;
  std::memcpy(&p, &pixels_[(static_cast<size_t>(y) * width_ + x) * 4], 4);
  return unpremultiply(p);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!transparent_) argb |= 0xFF000000u;
  std::uint32_t p = premultiply(argb);
  std::memcpy(&pixels_[(static_cast<size_t>(y) * width_ + x) * 4], &p, 4);
  touch();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
  int x0 = std::max(0, static_cast<int>(std::lround(r.x)));
  int y0 = std::max(0, static_cast<int>(std::lround(r.y)));
  int x1 = std::min(width_, static_cast<int>(std::lround(r.right())));
  int y1 = std::min(height_, static_cast<int>(std::lround(r.bottom())));
  if (x1 <= x0 || y1 <= y0) return;
  if (!transparent_) argb |= 0xFF000000u;
  std::uint32_t p = premultiply(argb);
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* row = &pixels_[(static_cast<size_t>(y) * width_ + x0) * 4];
    for (int x = x0; x < x1; ++x, row += 4) std::memcpy(row, &p, 4);
  }
  touch();
}

void BitmapData::dispose() {
  std::vector<std::uint8_t>().swap(pixels_);
  width_ = height_ = 0;
  touch();
}

}  // namespace rt
