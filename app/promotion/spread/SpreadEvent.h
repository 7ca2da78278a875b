#pragma once
// The promotion's events, all sent on SpreadManager::I(); they do not bubble.
#include "rt/events/Event.h"

namespace promotion::spread {

class SpreadEvent : public rt::Event {
 public:
  static constexpr const char* INIT_COMPLETE = "初始化完成";
  static constexpr const char* SHOW_IMAGE_SUCCESS = "显示推广图片";
  static constexpr const char* LOAD_IMAGE_ERROR = "加载图片失败";
  static constexpr const char* CLOSE_IMAGE = "关闭推广窗口";
  static constexpr const char* CLICK_IMAGE = "点击推广图片";
  explicit SpreadEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace promotion::spread
