// A unit of the character library (lib2/que/cizu/*.txt): groups of
// "id|sheng-yun|character|recording" parts joined by "[$]", blank-line separated.
#include "fuzz/FuzzInput.h"
#include "games/wordkit/UnitReader.h"

using games::wordkit::UnitReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto text = fuzz::textFile(data, size))
    (void)UnitReader::validGroups(UnitReader::readCharacters(*text, "que/cizu/u/"));
  return 0;
}
