#pragma once
// The shell's device and screen record: root, stage, the screen class and its
// design size, the landscape flag and the platform flags.
#include "rt/core/Geom.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Stage.h"

namespace shell::mobileTool::vo {

class AppVO {
 public:
  static constexpr unsigned IOS_TYPE_IPAD = 1;
  static constexpr unsigned IOS_TYPE_IPHONE4 = 2;
  static constexpr unsigned IOS_TYPE_IPHONE5 = 3;

  static inline rt::DisplayObject* ROOT = nullptr;
  static inline rt::Stage* STAGE = nullptr;
  static inline unsigned IOS_TYPE = 1;
  static inline unsigned STAGE_WIDTH = 1024;
  static inline unsigned STAGE_HEIGHT = 768;
  static inline bool LANDSCAPE = true;

  // From the device facts: version text contains "AND", os text "Windows", "iPad".
  static bool ANDROID();
  static bool IS_PC();
  static bool IS_IPAD();

  // The centre of the design area, a new point on every read.
  static rt::Point CENTER_POINT() { return {STAGE_WIDTH * 0.5, STAGE_HEIGHT * 0.5}; }

  // Chooses the screen class and design size for a stage of w x h.
  static void initScreen(double w, double h);
  // Tests: back to class 1, 1024 x 768, landscape, no root or stage.
  static void reset();
};

}  // namespace shell::mobileTool::vo
