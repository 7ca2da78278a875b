#pragma once
// The shell's event: a type string and one untyped payload. It does not
// bubble and cannot be cancelled. The type strings are the constants below.
#include <string>

#include "rt/core/Value.h"
#include "rt/events/Event.h"

namespace shell::com::event {

class MyEvent : public rt::Event {
 public:
  static constexpr const char* STAGE_SCREEN_INIT = "场景初始化完成";
  static constexpr const char* START_APP = "启动APP";
  static constexpr const char* SHOW_MUST_UI = "立刻显示下一个界面";
  static constexpr const char* NEXT_UI = "进入下一个界面";
  static constexpr const char* PREV_UI = "返回上一个界面";
  static constexpr const char* SHOW_EFFECT = "显示效果";
  static constexpr const char* SHOW_BOX = "弹出窗口";
  static constexpr const char* HIDE_BOX = "关闭窗口";
  static constexpr const char* UPDATE_TOOL_BAR = "更新工具栏";
  static constexpr const char* ADS_INITED = "广告初始化完成";
  static constexpr const char* DATE_EYE_PARAMS_UPDATE = "dataeye在线参数接收完毕";
  static constexpr const char* REACH_POINT = "机器人到达目的地";
  // Declared, never sent.
  static constexpr const char* KEY_BACK_DOWN = "按下返回键";
  static constexpr const char* KEY_MENU_DOWN = "按下菜单键";
  static constexpr const char* SCHOOL_TO_STEP_ONE = "去选题第一步";
  static constexpr const char* SCHOOL_TO_STEP_TWO = "去选题第二步";
  static constexpr const char* SCHOOL_TO_STEP_THREE = "去选题第三步（选好题了）";

  explicit MyEvent(std::string type, rt::Value data = {}) : rt::Event(std::move(type)), data(std::move(data)) {}
  rt::Value data;
};

}  // namespace shell::com::event
