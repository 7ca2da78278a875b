#pragma once
// The stage fixture of testkit/base with the install root at the source tree
// (lib2/que is the real question library); after each test nothing of a game
// is left and the stage is empty.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "testkit/base/StageFixture.h"

namespace testkit {

// Its helpers are public, for the tables of cases that take the fixture.
class StubStage : public base::StageFixture {
 public:
  static std::string sourceRoot() { return KELVARA_SOURCE_ROOT; }
  void advance(std::int64_t ms) { runtime.advance(ms); }
  // Taps the centre of a display object in stage coordinates.
  void tapObject(rt::DisplayObject* o);
  // Sound names started since the log was last cleared, in order.
  std::vector<std::string> played() const;
  int count(const std::string& sound) const;
  // The pieces' frame ticker started, as a running game has it, and an empty
  // layer on the stage for the pieces a test makes.
  void startPieces();

  rt::Ref<rt::Sprite> layer;  // after startPieces()

 protected:
  // A fresh asset library of these folders under assets/ ("framework", …).
  static void loadLibraries(std::initializer_list<std::string> folders);
  void SetUp() override;
  // The word games' recording player goes too.
  void endGame() override;
};

}  // namespace testkit
