/*
 * Display node whose content is a recorded vector drawing; its bounds come straight from the
 * Graphics it owns.
 */
#pragma once
#include "rt/display/DisplayObject.h"
#include "rt/display/Graphics.h"

namespace rt {

class Shape : public DisplayObject {
 public:
  // Passes itself as owner, which a later assignment to the Graphics leaves unchanged.
  Shape() : graphics_(this) {}
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }
  Rectangle contentBounds(bool withStroke) const override { return graphics_.bounds(withStroke); }
  bool hitContent(double lx, double ly, bool shape) const override;
  std::string className() const override { return "Shape"; }

 private:
  Graphics graphics_;
};

}  // namespace rt
