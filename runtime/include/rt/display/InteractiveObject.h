/*
 * Adds a per-object mouse switch, on by default, to a display node; setting it marks nothing
 * dirty.
 */
#pragma once
#include "rt/display/DisplayObject.h"

namespace rt {

class InteractiveObject : public DisplayObject {
 public:
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  bool doubleClickEnabled() const { return false; }
  std::string className() const override { return "InteractiveObject"; }

 private:
  bool mouseEnabled_ = true;
};

}  // namespace rt
