// The shipped question library keeps the exact bytes its readers expect: a
// byte-order mark and CR LF line ends in every unit file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(ShippedUnits, EveryUnitFileHasItsByteOrderMarkAndCrLfLineEnds) {
  const fs::path que = fs::path(KELVARA_SOURCE_ROOT) / "lib2" / "que";
  int units = 0;
  // A missing library directory makes the iterator throw, which fails the test.
  for (const char* library : {"en_cn", "juzi", "cizu"})
    for (const auto& e : fs::directory_iterator(que / library)) {
      if (e.path().extension() != ".txt") continue;
      ++units;
      // Binary mode keeps the stream from translating line ends, which would hide the bytes under
      // test.
      std::ifstream in(e.path(), std::ios::binary);
      std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      const std::string name = e.path().lexically_relative(que).string();
      // A file shorter than three bytes also compares unequal, so an empty one fails here.
      EXPECT_EQ(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0) << name << ": no byte-order mark";
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        bool lf = bytes[i] == '\n', cr = bytes[i] == '\r';
        // Each half tests the bounds before it reads the neighbour, so a lone LF at byte 0 or a CR
        // as the last byte is reported without reading outside the text.
        if ((lf && (i == 0 || bytes[i - 1] != '\r')) || (cr && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
          ADD_FAILURE() << name << ": a line end that is not CR LF at byte " << i;
          break;
        }
      }
    }
  // Without a minimum count, directories holding no unit files would pass with nothing checked.
  EXPECT_GE(units, 13) << "at least the units the default books draw";
}

}  // namespace
