#pragma once
// The spelling machine in a stub host (testkit/StubHostTest.h), with
// the framework's, word games' and its own libraries.
#include "testkit/StubHostTest.h"

namespace vrptest {

class VorpleyTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() { loadLibraries({"framework", "wordkit", "vorpley"}); }
};

}  // namespace vrptest
