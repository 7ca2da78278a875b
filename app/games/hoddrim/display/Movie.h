#pragma once
// One event's cut-scene: the dimmed stage, the animation and its caption
// panel; calls back when the animation has run.
#include <functional>
#include <string>

#include "framework/display/ui/UIGameBase.h"
#include "games/hoddrim/display/Black.h"
#include "games/hoddrim/display/MessageBox.h"

namespace games::hoddrim::display {

class Movie : public framework::display::ui::UIGameBase {
 public:
  explicit Movie(framework::display::ui::Skin skin = framework::display::ui::Skin()) : UIGameBase(std::move(skin)) {}
  void build() override;
  void playMovie(const std::string& msg, std::function<void()> callback = nullptr);
  bool playing() const { return useUpdate(); }
  MessageBox* panel() const { return panel_.get(); }
  void destory() override;

 protected:
  void update() override;

 private:
  void releaseParts();
  rt::Ref<Black> black_;
  rt::Ref<MessageBox> panel_;
  std::function<void()> callback_;
};

}  // namespace games::hoddrim::display
