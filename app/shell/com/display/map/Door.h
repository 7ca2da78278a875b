#pragma once
// The map's door: the figure's start cell before any game was launched. Its
// skin and hot area are both hidden: never seen, never tapped.
#include "shell/com/display/ui/UIBase.h"
#include "shell/com/vo/MapVO.h"

namespace shell::com::display::map {

class Door : public ui::UIBase {
 public:
  SHELL_CLASS(Door)
  // Both hidden: the door is never seen and cannot be tapped.
  Door(rt::Ref<rt::DisplayObject> skin, rt::Ref<rt::DisplayObject> hot);
  vo::MapVO mapVO;
  rt::Ref<rt::DisplayObject> hot;
};

}  // namespace shell::com::display::map
