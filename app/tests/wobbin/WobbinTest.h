#pragma once
// The falling-bones game in a stub host (testkit/StubHostTest.h), with
// the framework's, the shared cover's and its own libraries.
#include "rt/assets/Library.h"
#include "testkit/StubHostTest.h"

namespace wbntest {

class WobbinTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() {
    if (rt::assets::Library::hasClass("wbn.scene_game")) return;
    loadLibraries({"framework", "arithcover", "wobbin"});
  }
};

}  // namespace wbntest
