#pragma once
// The bubble-and-cannon game in a stub host (testkit/StubHostTest.h), with
// the framework's, the shared cover's and its own libraries, and the test
// fixtures' own.
#include "rt/assets/Library.h"
#include "testkit/StubHostTest.h"

namespace znttest {

class ZintarTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() {
    if (rt::assets::Library::hasClass("znt.scene_game") && rt::assets::Library::hasClass("test.cannon_short")) return;
    ASSERT_NO_FATAL_FAILURE(loadLibraries({"framework", "arithcover", "zintar"}));
    ASSERT_TRUE(rt::assets::Library::loadAll(ZINTAR_FIXTURES)) << rt::assets::Library::error();
  }
};

}  // namespace znttest
