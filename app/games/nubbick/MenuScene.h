#pragma once
// What the cover, help and level scenes share: named buttons that play the
// "click" box sound and then act, whatever the input gate says.
#include <functional>
#include <string>
#include <vector>

#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "rt/events/MouseEvent.h"

namespace games::nubbick {

class MenuScene : public framework::display::ui::UISceneBase {
 public:
  explicit MenuScene(framework::display::ui::Skin skin) : UISceneBase(std::move(skin)) {}
  void destory() override;

  // The wrapper of a named button, or null.
  framework::display::ui::UIButton* button(const std::string& name) const;

 protected:
  // Wraps the skin's button of that name; a click plays "click", then act().
  void addButton(const std::string& name, std::function<void()> act);
  // curLevel = 1, then the play scene.
  static void startAtLevelOne();

 private:
  void onClick(rt::MouseEvent& e);
  struct Entry {
    std::string name;
    rt::Ref<framework::display::ui::UIButton> btn;
    std::function<void()> act;
  };
  std::vector<Entry> buttons_;
};

}  // namespace games::nubbick
