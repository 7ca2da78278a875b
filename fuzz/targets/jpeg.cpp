// JPEG bytes through rt::codec::Jpeg (libturbojpeg), with small pixel limits so
// the fuzzer spends its time on the decoder rather than on big pictures.
#include "rt/codec/Jpeg.h"
#include "fuzz/FuzzInput.h"
#include "rt/display/BitmapData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto b = fuzz::bytes(data, size);
  int w = 0, h = 0;
  (void)rt::codec::Jpeg::size(b, w, h);
  std::string error;
  if (auto bmp = rt::codec::Jpeg::decode(b, 1024, 1024, &error)) (void)bmp->getPixel32(0, 0);
  return 0;
}
