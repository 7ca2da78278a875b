#pragma once
// The games' static record of their host, and the calls that send host-game
// events on the game root.
#include <functional>
#include <string>

#include "rt/core/Geom.h"
#include "rt/core/Value.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Stage.h"

namespace framework::vo {

class AppVO {
 public:
  AppVO() = delete;

  static inline rt::Weak<rt::Stage> STAGE;
  static inline rt::Weak<rt::DisplayObjectContainer> ROOT;
  static inline std::string JOB_PATH;
  static inline std::string QUE_PATH;
  static inline int STAGE_WIDTH = 1024;
  static inline int STAGE_HEIGHT = 768;
  static inline int FPS = 24;

  // True when a host holds the root (its parent is not the stage itself).
  static bool LOADED();
  // A new point at the middle of the logical stage on every read.
  static rt::Point CENTER_POINT();

  // callback runs once the host has stored the text, before save returns.
  static void save(const std::string& d, std::function<void()> callback = nullptr);
  // callback receives the stored text, or none.
  static void load(std::function<void(const rt::Value&)> callback = nullptr);
  static void showTips(const std::string& str);
  static void exitGame();
  static void showShareButton(int score = -1);
  static void hideShareButton();

 private:
  static void send(const std::string& type, const rt::Value& data = rt::Value());
};

}  // namespace framework::vo
