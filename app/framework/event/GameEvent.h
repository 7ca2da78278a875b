/*
 * Names the messages that parts of the game send each other and carries one value of any type with
 * each. The strings are the event types themselves, so sender and listener should both use the
 * constants, and two constants must not share a text.
 */
#pragma once
// The event of the game event bus (and of the two stage events).
#include <string>

#include "rt/core/Value.h"
#include "rt/events/Event.h"

namespace framework::event {

class GameEvent : public rt::Event {
 public:
  static inline const std::string CHANGE_SCENE = "切换场景";
  static inline const std::string SHOW_BOX = "弹出框";
  static inline const std::string HIDE_BOX = "隐藏框";
  static inline const std::string READY_START = "开始准备";
  static inline const std::string SHOW_EFFECT = "显示效果";
  static inline const std::string SHOW_FLY = "显示fly效果";
  static inline const std::string SHOW_LOADING = "显示加载进度";
  static inline const std::string HIDE_LOADING = "隐藏加载进度";
  static inline const std::string PAUSE_GAME = "暂停游戏";
  static inline const std::string RESUME_GAME = "继续游戏";
  static inline const std::string TIME_OVER = "时间到";
  // Stage events, dispatched on AppVO::STAGE.
  static inline const std::string ACTIVE_CLOSE = "主动关闭游戏";
  static inline const std::string ACTIVE_PAUSE = "主动暂停游戏";

  // In data(std::move(data)) the outer name is the member and the inner one the parameter.
  explicit GameEvent(std::string type, rt::Value data = rt::Value())
      : rt::Event(std::move(type), false, false), data(std::move(data)) {}

  rt::Value data;
};

}  // namespace framework::event
