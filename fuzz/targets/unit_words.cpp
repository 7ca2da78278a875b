// A unit of the word library (lib2/que/en_cn/*.txt): "english|chinese|reading" lines.
#include "fuzz/FuzzInput.h"
#include "games/wordkit/UnitReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto text = fuzz::textFile(data, size)) (void)games::wordkit::UnitReader::readWords(*text, "que/en_cn/u/");
  return 0;
}
