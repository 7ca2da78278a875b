#pragma once
// One of the island's thirteen buildings: its skin (two frames: normal,
// selected), its cell, and its hot area, an invisible region that takes taps
// and points back to the building.
#include "shell/com/display/ui/UIBase.h"
#include "shell/com/vo/MapVO.h"

namespace shell::com::display::map {

class Building : public ui::UIBase {
 public:
  SHELL_CLASS(Building)
  Building(rt::Ref<rt::DisplayObject> skin, rt::Ref<rt::DisplayObject> hot, int id);

  int id;
  vo::MapVO mapVO;
  rt::Ref<rt::DisplayObject> hot;

  void init() { setStatus(1); }
  int status() const { return status_; }
  // 1 normal, 2 selected: shows that frame; nothing when unchanged.
  void setStatus(int v);

 private:
  int status_ = 0;  // so that the first init() shows frame 1
};

}  // namespace shell::com::display::map
