#pragma once
// JPEG through libturbojpeg. Bitmaps are cairo ARGB32 premultiplied; JPEG has
// no alpha, so encoding writes the un-premultiplied colour of each pixel
// (fully transparent pixels become black) and decoding gives opaque pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "rt/core/Object.h"

namespace rt {
class BitmapData;
}

namespace rt::codec {

class Jpeg {
 public:
  // quality 1..100 (clamped); 4:2:0 chroma below 90, 4:4:4 from 90. Empty on failure.
  static std::vector<std::uint8_t> encode(const BitmapData& bmp, int quality);

  // Reads the header only; false when the bytes are not a JPEG.
  static bool size(const std::vector<std::uint8_t>& bytes, int& width, int& height);

  // Null on failure or when the picture is wider or taller than the limits.
  static Ref<BitmapData> decode(const std::vector<std::uint8_t>& bytes, int maxWidth = 8192, int maxHeight = 8192,
                                std::string* error = nullptr);

  static bool looksLikeJpeg(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
  }
};

}  // namespace rt::codec
