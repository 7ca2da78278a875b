#pragma once
// The idiom grid in a stub host (testkit/StubHostTest.h), with the
// framework's, word games' and its own libraries.
#include "testkit/StubHostTest.h"

namespace qlptest {

class QuillopTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() { loadLibraries({"framework", "wordkit", "quillop"}); }

  // Press at a's centre, move to b (stage points), release there.
  void drag(rt::Point from, rt::Point to);
};

}  // namespace qlptest
