#pragma once
// An answer bubble with its target: choice i of the question belongs to the
// bubble with id i + 1. A tap on either while the input gate is open and the
// bubble waits sends "Zintar_选中泡泡".
//   1 waiting, 2 chosen (both frame 1), 3 right (frame 2), 4 wrong (frame 3),
//   5 finished: the burst st_mc of frame 2 or 3 held on its last frame.
#include "framework/display/ui/UIGameBase.h"
#include "games/zintar/Target.h"
#include "rt/events/MouseEvent.h"

namespace games::zintar {

class Bubble : public framework::display::ui::UIGameBase {
 public:
  Bubble(framework::display::ui::Skin skin, framework::display::ui::Skin targetSkin, int id)
      : UIGameBase(std::move(skin)), id(id), targetSkin_(std::move(targetSkin)) {}
  void build() override;

  const int id;
  rt::Ref<Target> target;
  // The burst animation of the frame shown (none on frame 1).
  rt::Ref<rt::MovieClip> st_mc;

  int status() const { return status_; }
  void setStatus(int v);
  bool pause() const { return pause_; }
  void setPause(bool v);
  void destory() override;

 protected:
  void update() override;

 private:
  void onClick(rt::MouseEvent&);
  framework::display::ui::Skin targetSkin_;
  int status_ = 0;
  bool pause_ = false;
};

}  // namespace games::zintar
