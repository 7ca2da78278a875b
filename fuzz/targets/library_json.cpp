// An asset library file (*.lib.json). Relative picture and sound names resolve
// against a folder that does not exist, so no input reaches real files.
#include "fuzz/FuzzInput.h"
#include "rt/assets/LibraryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto text = fuzz::textFile(data, size, rt::io::DEFAULT_MAX_BYTES))
    (void)rt::assets::LibraryFile::parseText(*text, "/nonexistent/kelvara-fuzz/x.lib.json");
  return 0;
}
