#include "shell/com/display/map/Building.h"

namespace shell::com::display::map {

Building::Building(rt::Ref<rt::DisplayObject> skin, rt::Ref<rt::DisplayObject> hotArea, int id)
    : UIBase(std::move(skin)), id(id), hot(std::move(hotArea)) {
  if (mc()) mc()->gotoAndStop(1);
  if (hot) {
    hot->setAlpha(0);
    hot->userData = this;  // the hot area's way back to its building
  }
}

void Building::setStatus(int v) {
  if (v == status_) return;
  status_ = v;
  if (mc()) mc()->gotoAndStop(v);
}

}  // namespace shell::com::display::map
