#pragma once
// The optional second stage stops taking touches while a dim rectangle or a
// loading blocker stands, and takes them again when neither a box nor a
// loading indicator is shown. Dormant: the shell passes no second stage.
#include "rt/display/Stage.h"

namespace leaderboard::rankUI {

class TouchManager {
 public:
  static TouchManager& I();
  void init(rt::Stage* secondStage);
  rt::Stage* secondStage() const { return secondStage_.lock().get(); }

 private:
  bool done_ = false;
  rt::Weak<rt::Stage> secondStage_;
};

}  // namespace leaderboard::rankUI
