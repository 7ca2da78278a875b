#pragma once
// A draggable answer tile on "qlp.grip_ans": picked up and let go only while
// the input gate is open, each time announced on the game event bus.
#include "games/quillop/display/Grip.h"

namespace games::quillop::display {

class GripAns : public Grip {
 public:
  GripAns();

  // The base init, then its place becomes its home and it can be dragged again.
  void init(const std::string& word, bool show = true) override;
  void dispose() override;

 protected:
  void pressHandler() override;
  void releaseHandler() override;
};

}  // namespace games::quillop::display
