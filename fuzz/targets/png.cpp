// PNG bytes straight into BitmapData::fromPngBytes (cairo and libpng), as given
// and with their chunk CRCs made right (fuzz/PngChunks.h).
#include "fuzz/FuzzInput.h"
#include "fuzz/PngChunks.h"
#include "rt/display/BitmapData.h"

namespace {
void decode(const std::vector<std::uint8_t>& b) {
  std::uint32_t w = 0, h = 0;
  (void)rt::BitmapData::pngSize(b, w, h);
  if (auto bmp = rt::BitmapData::fromPngBytes(b)) (void)bmp->getPixel32(0, 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto b = fuzz::bytes(data, size);
  decode(b);
  decode(fuzz::withChunkCrcs(b));
  return 0;
}
