/*
 * Calls return nothing, so a caller learns of an end only through the callback it passes to
 * readyStart or showEffect. The template overloads turn a type into a ClassRef and forward to the
 * plain ones.
 */
#pragma once
// The facade a game calls for scenes, boxes, effects, the count-in, score
// flights and loading: each becomes a request on the game event bus.
#include <functional>
#include <optional>

#include "framework/utils/ClassRef.h"
#include "rt/core/Geom.h"
#include "rt/core/Value.h"
#include "rt/display/DisplayObjectContainer.h"

namespace framework::manager {

class GameController : public rt::Object {
 public:
  static rt::Ref<GameController> I();
  static void destory();

  void showLoading(double bytesLoaded = 0, double bytesTotal = 0);
  void hideLoading();
  void showScene(const utils::ClassRef& uiClass, const rt::Value& data = rt::Value());
  template <class T>
  void showScene(const rt::Value& data = rt::Value()) {
    showScene(utils::classOf<T>(), data);
  }
  void showBox(const utils::ClassRef& boxClass, const rt::Value& data = rt::Value());
  template <class T>
  void showBox(const rt::Value& data = rt::Value()) {
    showBox(utils::classOf<T>(), data);
  }
  void showBoxExit();
  // A second call during a count-in replaces the overlay and its request, so the first callback is
  // dropped.
  void readyStart(std::function<void()> callback = nullptr);
  void showEffect(const utils::ClassRef& effectName, std::optional<rt::Point> position = std::nullopt,
                  const rt::Value& data = rt::Value(), int type = 1, std::function<void()> callBack = nullptr);
  // With no position the mark appears at the stage centre; position has no effect when onlySound
  // is true.
  void showRightWrong(bool isRight, std::optional<rt::Point> position = std::nullopt, bool onlySound = false);
  // Unlike the requests above, this does not use the bus, so it works without an EffectManager.
  void showScoreEffect(rt::DisplayObjectContainer* container, int v, std::optional<rt::Point> position = std::nullopt,
                       double upY = 100, bool hideSign = false);
};

}  // namespace framework::manager
