#pragma once
// Requests a game sends to its host: dispatched on the game root without
// bubbling; the host hears them in the capture phase on an ancestor.
#include <string>

#include "rt/core/Value.h"
#include "rt/events/Event.h"

namespace kva {

class KvaGameEvent : public rt::Event {
 public:
  static inline const std::string NAME = "KVA_GAME_";
  static inline const std::string EXIT_GAME = NAME + "退出游戏";
  static inline const std::string READ_DATA = NAME + "读取数据";
  static inline const std::string SAVE_DATA = NAME + "保存数据";
  static inline const std::string SHOW_TIPS = NAME + "弹出提示框";
  static inline const std::string SHOW_SHARE_BUTTON = NAME + "显示分享按钮";
  static inline const std::string HIDE_SHARE_BUTTON = NAME + "隐藏分享按钮";
  // Declared, never sent by this system.
  static inline const std::string PAUSE_GAME = NAME + "暂停游戏";
  static inline const std::string RESUME_GAME = NAME + "继续游戏";
  static inline const std::string ACTIVATE = NAME + "激活屏幕";
  static inline const std::string DEACTIVATE = NAME + "休眠屏幕";

  explicit KvaGameEvent(std::string type, rt::Value data = rt::Value(), bool bubbles = false, bool cancelable = false)
      : rt::Event(std::move(type), bubbles, cancelable), data(std::move(data)) {}

  rt::Value data;

  rt::Ref<KvaGameEvent> clone() const { return rt::make<KvaGameEvent>(type(), data, bubbles(), cancelable()); }
  std::string toString() const {
    return "[KvaGameEvent type=\"" + type() + "\" data=" + data.toText() +
           " bubbles=" + (bubbles() ? "true" : "false") + " cancelable=" + (cancelable() ? "true" : "false") +
           " eventPhase=" + std::to_string(static_cast<int>(eventPhase())) + "]";
  }
};

}  // namespace kva
