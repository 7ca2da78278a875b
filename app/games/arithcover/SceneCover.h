#pragma once
// The plain cover of an arithmetic game: one start button, not gated by the
// input gate, that opens the game's difficulty box over the cover or replaces
// the cover by its difficulty scene. Each game's SceneCover passes its configuration.
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "games/arithcover/CoverConfig.h"
#include "rt/events/MouseEvent.h"

namespace games::arithcover {

class SceneCover : public framework::display::ui::UISceneBase {
 public:
  explicit SceneCover(const CoverConfig& config) : UISceneBase(config.coverSkin), config(config) {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIButton> start_btn;

 protected:
  const CoverConfig& config;

 private:
  void onStart(rt::MouseEvent&);
};

}  // namespace games::arithcover
