#pragma once
// How to play, on "frd.box_help": the play pauses while it is open; its close
// button (box sound "click", then the box goes) lets the play go on.
#include "framework/display/box/BoxBase.h"

namespace games::frondel {

class BoxHelp : public framework::display::box::BoxBase {
 public:
  BoxHelp() : BoxBase("frd.box_help") {}
  void build() override;

 protected:
  void close() override;
};

}  // namespace games::frondel
