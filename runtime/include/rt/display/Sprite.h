#pragma once
#include <optional>

#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Graphics.h"

namespace rt {

class Sprite : public DisplayObjectContainer {
 public:
  Sprite() : graphics_(this) {}
  ~Sprite() override;
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  // The registration point follows the pointer (keeping the grab offset unless
  // lockCenter), clamped to bounds in the parent's space. One drag at a time.
  void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
  void stopDrag();
  bool isDragging() const;

  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return buttonMode_; }
  // The object under this sprite when it was last dropped (hit test under the pointer).
  DisplayObject* dropTarget() const;

  Rectangle contentBounds(bool withStroke) const override { return graphics_.bounds(withStroke); }
  bool hitContent(double lx, double ly, bool shape) const override;
  std::string className() const override { return "Sprite"; }

 private:
  Graphics graphics_;
  bool buttonMode_ = false;
  Weak<DisplayObject> dropTarget_;
};

}  // namespace rt
