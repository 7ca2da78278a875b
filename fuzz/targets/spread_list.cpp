// The promotion list: the online parameter "spread", one promotion a line.
#include "fuzz/FuzzInput.h"
#include "promotion/spread/SpreadVO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = fuzz::textFile(data, size);
  if (!text) return 0;
  (void)promotion::spread::SpreadVO::parseList(*text);
  return 0;
}
