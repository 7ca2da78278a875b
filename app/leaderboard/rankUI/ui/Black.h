#pragma once
// A black rectangle of a fixed size from (0, 0); it takes the pointer over its
// whole area at any alpha (the dim behind a box at 0.6, the blocker at 0).
#include "rt/display/Sprite.h"

namespace leaderboard::rankUI::ui {

class Black : public rt::Sprite {
 public:
  Black(int stageWidth, int stageHeight) : w_(stageWidth), h_(stageHeight) {
    graphics().beginFill(0x000000, 1);
    graphics().drawRect(0, 0, w_, h_);
    graphics().endFill();
  }
  int rectWidth() const { return w_; }
  int rectHeight() const { return h_; }
  std::string className() const override { return "Black"; }

 private:
  int w_, h_;
};

}  // namespace leaderboard::rankUI::ui
