#pragma once
// The input gate, sounds by name, play-area helpers and the game teardown.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/Bounds.h"
#include "framework/vo/AppVO.h"
#include "rt/core/Geom.h"
#include "rt/core/Object.h"

namespace rt {
class DisplayObject;
}

namespace framework::manager {

class GameManager : public rt::Object {
 public:
  static rt::Ref<GameManager> I();
  static void destory();

  bool canClick = false;

  void startSound(const std::string& name, int times = 1, std::function<void()> callBack = nullptr);
  void startBoxSound(const std::string& name, int times = 1, std::function<void()> callBack = nullptr);
  void startBGSound(const std::string& name);
  void stopSound(const std::string& name);
  void stopAllSounds(const std::vector<std::string>* except = nullptr);
  void stopAllSounds(const std::vector<std::string>& except) { stopAllSounds(&except); }
  void setAllVolume(double volume);

  static data::Bounds getBoundsByClip(rt::DisplayObject* clip, bool remove = true);
  // The item nearest to point, when nearer than threshold (STAGE_HEIGHT unless
  // given); the earlier one on a tie.
  template <class T>
  static T getMinDistanceItem(const rt::Point& point, const std::vector<T>& list,
                              double threshold = vo::AppVO::STAGE_HEIGHT) {
    T best{};
    double bestD = threshold;
    for (const T& item : list) {
      if (!item) continue;
      double d = std::hypot(item->x() - point.x, item->y() - point.y);
      if (d < bestD) {
        bestD = d;
        best = item;
      }
    }
    return best;
  }

  // The ordered teardown of the running game.
  void destoryGame();
};

}  // namespace framework::manager
