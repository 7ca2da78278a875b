#pragma once
// A cell of the question grid on "qlp.grip_que": never moves; a cell that is
// not matched shows nothing, whatever it is asked to show.
#include "games/quillop/display/Grip.h"

namespace games::quillop::display {

class GripQue : public Grip {
 public:
  GripQue();
  // Base build, then the drag handling removed for good.
  void build() override;

  bool match = false;

  void setShow(bool v) override;
  // A cell shown from the start is matched.
  void init(const std::string& word, bool show = true) override;
};

}  // namespace games::quillop::display
