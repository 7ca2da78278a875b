#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rt/core/Geom.h"
#include "rt/core/Object.h"

namespace rt {

class DisplayObject;

// ARGB32 pixels, premultiplied, in cairo's layout (stride = width * 4).
class BitmapData : public Object {
 public:
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
  ~BitmapData() override;

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

  // 0xRRGGBB without alpha (un-premultiplied).
  std::uint32_t getPixel(int x, int y) const;
  // 0xAARRGGBB.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  void fillRect(const Rectangle& r, std::uint32_t argb);

  // Draws a subtree in its own coordinates (its own transform and alpha ignored),
  // then through m when given. Hidden objects and masks are honoured.
  void draw(const DisplayObject& source, const Matrix* m = nullptr, bool smoothing = false);

  bool writePng(const std::string& path) const;
  // The largest picture read from a file or from bytes: wider, taller or
  // bigger ones are refused before they are decoded.
  static constexpr int MAX_PNG_SIDE = 4096;
  static constexpr std::size_t MAX_PNG_FILE_BYTES = 32u << 20;
  // Null for a missing, special, oversized or damaged file.
  static Ref<BitmapData> fromPngFile(const std::string& path);
  // Null for damaged bytes or a picture over MAX_PNG_SIDE a side.
  static Ref<BitmapData> fromPngBytes(const std::vector<std::uint8_t>& bytes);
  // Width and height from a PNG's header; false when the bytes are no PNG.
  static bool pngSize(const std::vector<std::uint8_t>& bytes, std::uint32_t& w, std::uint32_t& h);

  // Frees the pixels; the object keeps its size 0 x 0.
  void dispose();
  bool disposed() const { return pixels_.empty() && width_ == 0; }

  std::uint8_t* data() { return pixels_.data(); }
  const std::uint8_t* data() const { return pixels_.data(); }
  int stride() const { return width_ * 4; }
  // Bumped on every change of pixels.
  std::uint64_t version() const { return version_; }
  void touch() { ++version_; }

 private:
  int width_, height_;
  bool transparent_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 0;
};

}  // namespace rt
