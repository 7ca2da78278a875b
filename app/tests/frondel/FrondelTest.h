#pragma once
// The magnifier hunt in a stub host (testkit/StubHostTest.h), with
// the framework's, the shared cover's, its own and the falling-bones game's
// libraries.
#include "rt/assets/Library.h"
#include "testkit/StubHostTest.h"

namespace frdtest {

class FrondelTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() {
    if (rt::assets::Library::hasClass("frd.scene_game") && rt::assets::Library::hasClass("frd.scene_cover")) return;
    // The falling-bones game's library too: its click is the difficulty items' sound.
    loadLibraries({"framework", "arithcover", "frondel", "wobbin"});
  }
};

}  // namespace frdtest
