// A headless run scenario (--script FILE), one command a line.
#include "rt/host/Script.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = fuzz::textFile(data, size);
  if (!text) return 0;
  std::string error;
  (void)rt::host::Script::parse(*text, &error);
  return 0;
}
