#pragma once
// The marker of a walk's goal.
#include <vector>

#include "shell/com/display/ui/UIBase.h"

namespace shell::com::display::map {

class Arrow : public ui::UIBase {
 public:
  SHELL_CLASS(Arrow)
  // Hidden from construction; its parts "a1", "a2", ... play while it is shown.
  explicit Arrow(rt::Ref<rt::DisplayObject> skin = nullptr, bool replace = true);
  void show(rt::Point p);
  void hide();

 private:
  std::vector<rt::DisplayObject*> parts_;
};

}  // namespace shell::com::display::map
