// A downloaded picture through rt::net::PictureLoader::decode: PNG or JPEG told
// apart by their first bytes, size limits checked before decoding. PNG bytes
// are tried as given and with their chunk CRCs made right (fuzz/PngChunks.h).
#include "fuzz/FuzzInput.h"
#include "fuzz/PngChunks.h"
#include "rt/display/BitmapData.h"
#include "rt/net/PictureLoader.h"

namespace {
void decode(const std::vector<std::uint8_t>& b) {
  rt::net::PictureLimits limits;
  limits.maxWidth = limits.maxHeight = 1024;
  auto r = rt::net::PictureLoader::decode(b, limits);
  if (r.ok && r.bitmap) (void)r.bitmap->getPixel32(0, 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto b = fuzz::bytes(data, size);
  decode(b);
  if (b.size() >= 8 && b[0] == 0x89) decode(fuzz::withChunkCrcs(b));
  return 0;
}
