#pragma once
// The fish shooting in a stub host (testkit/StubHostTest.h), with
// the framework's, word games' and its own libraries.
#include "testkit/StubHostTest.h"

namespace skntest {

class SkarnowTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() { loadLibraries({"framework", "wordkit", "skarnow"}); }
};

}  // namespace skntest
