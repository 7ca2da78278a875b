#pragma once
// A letter's icon on the machine's belt: drops into place when a blank is
// filled. Pooled by letter.
#include <string>

#include "framework/display/ui/UIGameBase.h"
#include "rt/tween/Tween.h"

namespace games::vorpley {

class Icon : public framework::display::ui::UIGameBase {
 public:
  explicit Icon(const std::string& id) : UIGameBase("vrp.icon_" + id), id(id) {}
  void build() override;

  std::string id;
  static constexpr double DROP_FROM = -1000;
  static constexpr double DROP_SECONDS = 0.8;

  // Falls from DROP_FROM to its present y.
  void drop();
  bool pause() const { return pause_; }
  void setPause(bool v);
  rt::tween::Tween* tween() const { return tween_.get(); }
  void dispose() override;
  void destory() override;

 private:
  void endTween();
  bool pause_ = false;
  rt::Ref<rt::tween::Tween> tween_;
};

}  // namespace games::vorpley
