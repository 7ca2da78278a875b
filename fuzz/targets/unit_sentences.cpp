// A unit of the sentence library (lib2/que/juzi/*.txt): "words ...|recording" lines.
#include "fuzz/FuzzInput.h"
#include "games/wordkit/UnitReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto text = fuzz::textFile(data, size)) (void)games::wordkit::UnitReader::readSentences(*text, "que/juzi/u/");
  return 0;
}
