#pragma once
// The word cards with pictures in a stub host (testkit/StubHostTest.h), with
// the framework's, word games' and its own libraries, and the mosquito game's,
// whose end scene it shows.
#include "testkit/StubHostTest.h"

namespace glqtest {

class GlenquistTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() { loadLibraries({"framework", "wordkit", "glenquist", "mizzard"}); }
};

}  // namespace glqtest
