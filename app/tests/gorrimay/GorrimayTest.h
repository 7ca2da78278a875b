#pragma once
// The flying pigs in a stub host (testkit/StubHostTest.h), with the
// framework's, word games' and its own libraries.
#include "games/gorrimay/GameSingleton.h"
#include "testkit/StubHostTest.h"

namespace grmtest {

class GorrimayTest : public testkit::StubHostTest {
 protected:
  static void SetUpTestSuite() { loadLibraries({"framework", "wordkit", "gorrimay"}); }
  void endGame() override {
    StubHostTest::endGame();
    games::gorrimay::GameSingleton::destory();
  }
};

}  // namespace grmtest
