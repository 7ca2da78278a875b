/*
 * Declares the state and hooks that a draggable piece adds to its skin wrapper. Pressing,
 * releasing, going back and selecting are virtual, so a subclass can change those steps, while the
 * mouse callbacks that receive the events are private. changeCanDrag() only sets a flag and does
 * not end a drag already under way.
 */
#pragma once
// The base of draggable pieces: press to drag within bounds, release to drop.
#include <optional>

#include "framework/data/Bounds.h"
#include "framework/display/ui/UIGameBase.h"
#include "rt/events/MouseEvent.h"
#include "rt/tween/Tween.h"

namespace framework::display::ui {

class DragBase : public UIGameBase {
 public:
  explicit DragBase(Skin skin = Skin()) : UIGameBase(std::move(skin)) {}
  // Base build, then beginDrag().
  void build() override;

  // Optional, so that no start point differs from a start point at 0,0.
  std::optional<rt::Point> initPoint;
  double flyTime = 0.25;
  std::optional<data::Bounds> dragBounds;

  void changeCanDrag(bool v) { canDrag = v; }
  virtual void goBack();
  virtual void endGoBack();
  bool selected() const { return selected_; }
  virtual void setSelected(bool v) { selected_ = v; }
  void beginDrag();
  void deleteDrag();
  void destory() override;
  bool dragging() const { return dragging_; }

 protected:
  virtual void pressHandler();
  virtual void releaseHandler();
  bool canDrag = true;

 private:
  void onPress(rt::MouseEvent&);
  void onRelease(rt::MouseEvent&);
  void endDrag();
  void removeReleaseListeners();
  bool selected_ = false;
  bool dragging_ = false;
  // Weak, so a piece does not keep the stage alive.
  rt::Weak<rt::Stage> stage_;
  rt::Ref<rt::tween::Tween> back_;
};

}  // namespace framework::display::ui
