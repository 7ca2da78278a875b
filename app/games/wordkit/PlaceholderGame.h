#pragma once
// Stands in for a play scene not written yet: ends at once with score 0 and
// shows the end scene on the next frame. It drops the recording player on
// its way out, as play scenes do.
#include "framework/display/ui/UISceneBase.h"
#include "games/wordkit/GameConfig.h"

namespace games::wordkit {

class PlaceholderGame : public framework::display::ui::UISceneBase {
 public:
  PlaceholderGame(const GameConfig& config, framework::utils::ClassRef end);
  void build() override;
  void destory() override;

 private:
  const GameConfig& config;
  framework::utils::ClassRef end_;
};

}  // namespace games::wordkit
