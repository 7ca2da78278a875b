#pragma once
// The sentence bridge in a stub host (testkit/StubHostTest.h), with
// the framework's, word games' and its own libraries.
#include "testkit/StubHostTest.h"

namespace plktest {

class PlinketTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() { loadLibraries({"framework", "wordkit", "plinket"}); }
};

}  // namespace plktest
