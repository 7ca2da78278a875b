#include "rt/codec/Jpeg.h"

#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "rt/display/BitmapData.h"

namespace rt::codec {
namespace {

// cairo's ARGB32 is a native-endian 32-bit word: B,G,R,A bytes on little endian.
constexpr int kNativePixelFormat = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;

struct Handle {
  tjhandle h;
  explicit Handle(tjhandle x) : h(x) {}
  ~Handle() {
    if (h) tjDestroy(h);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
};

}  // namespace

std::vector<std::uint8_t> Jpeg::encode(const BitmapData& bmp, int quality) {
  const int w = bmp.width(), h = bmp.height();
  if (w <= 0 || h <= 0) return {};
  quality = std::clamp(quality, 1, 100);
  std::vector<std::uint8_t> rgb(std::size_t(w) * h * 3);
  const std::uint8_t* src = bmp.data();
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(src + std::size_t(y) * bmp.stride());
    std::uint8_t* out = rgb.data() + std::size_t(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = row[x];
      std::uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      if (a != 255) {
        if (a == 0) {
          r = g = b = 0;
        } else {  // un-premultiply, rounded
          r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
          g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
          b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
        }
      }
      out[x * 3] = std::uint8_t(r);
      out[x * 3 + 1] = std::uint8_t(g);
      out[x * 3 + 2] = std::uint8_t(b);
    }
  }
  Handle tj(tjInitCompress());
  if (!tj.h) return {};
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  int samp = quality >= 90 ? TJSAMP_444 : TJSAMP_420;
  if (tjCompress2(tj.h, rgb.data(), w, w * 3, h, TJPF_RGB, &jpeg, &size, samp, quality, TJFLAG_ACCURATEDCT) != 0) {
    tjFree(jpeg);
    return {};
  }
  std::vector<std::uint8_t> out(jpeg, jpeg + size);
  tjFree(jpeg);
  return out;
}

bool Jpeg::size(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
  if (!looksLikeJpeg(bytes)) return false;
  Handle tj(tjInitDecompress());
  if (!tj.h) return false;
  int samp = 0, colorspace = 0;
  return tjDecompressHeader3(tj.h, bytes.data(), bytes.size(), &width, &height, &samp, &colorspace) == 0 && width > 0 &&
         height > 0;
}

Ref<BitmapData> Jpeg::decode(const std::vector<std::uint8_t>& bytes, int maxWidth, int maxHeight, std::string* error) {
  auto fail = [&](const std::string& e) {
    if (error) *error = e;
    return Ref<BitmapData>();
  };
  int w = 0, h = 0;
  if (!size(bytes, w, h)) return fail("not a JPEG picture");
  if (w > maxWidth || h > maxHeight) return fail("picture too large: " + std::to_string(w) + "x" + std::to_string(h));
  Handle tj(tjInitDecompress());
  if (!tj.h) return fail("JPEG decoder unavailable");
  Ref<BitmapData> bmp = make<BitmapData>(w, h, false, 0xFF000000);
  if (tjDecompress2(tj.h, bytes.data(), bytes.size(), bmp->data(), w, bmp->stride(), h, kNativePixelFormat,
                    TJFLAG_ACCURATEDCT) != 0 &&
      tjGetErrorCode(tj.h) != TJERR_WARNING)  // a truncated tail is only a warning
    return fail(std::string("bad JPEG data: ") + tjGetErrorStr2(tj.h));
  bmp->touch();
  return bmp;
}

}  // namespace rt::codec
