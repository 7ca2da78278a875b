#pragma once
// How to play, over the paused play scene; closing it resumes the play.
#include "framework/display/box/BoxBase.h"

namespace games::quillop::box {

class BoxHelp : public framework::display::box::BoxBase {
 public:
  BoxHelp() : BoxBase("qlp.box_help") {}

 protected:
  void close() override;
};

}  // namespace games::quillop::box
