/*
 * Takes over a skin and an optional hot area and switches both off at construction.
 */
#include "shell/com/display/map/Door.h"

namespace shell::com::display::map {

Door::Door(rt::Ref<rt::DisplayObject> skin, rt::Ref<rt::DisplayObject> hotArea)
    : UIBase(std::move(skin)), hot(std::move(hotArea)) {
  setVisible(false);
  if (hot) hot->setVisible(false);
}

}  // namespace shell::com::display::map
