#pragma once
// The lens on the scene child "magnifier", origin at the lens centre. It can
// be picked up only while input is open, keeps the press offset while held,
// its centre within the logical stage, and sends "Frondel_看图" once a frame
// while held (and once as it is let go). Its child "mirror" is the window the
// play scene masks the enlarged copy with.
#include "framework/display/ui/DragBase.h"

namespace games::frondel {

class Magnifier : public framework::display::ui::DragBase {
 public:
  explicit Magnifier(framework::display::ui::Skin skin) : DragBase(std::move(skin)) {}
  void build() override;

  rt::Ref<rt::DisplayObject> mirror;

  // Back to initPoint; a drag under way ends.
  void reset();
  // A drag under way ends with the lens where it is, and no press picks it up again.
  void stopLens();
  void destory() override;

 protected:
  void pressHandler() override;
  void releaseHandler() override;
  void update() override;
};

}  // namespace games::frondel
