#pragma once
// A block of the board (or an exit marker on row 9), centred on its cell.
// Pooled by colour and arrow; an arrow fades out once used.
#include <string>

#include "framework/display/ui/UIGameBase.h"
#include "rt/tween/Tween.h"

namespace games::nubbick {

class Grid : public framework::display::ui::UIGameBase {
 public:
  Grid(framework::display::ui::Skin skin, int color, int direction);
  void build() override;

  int color;
  int direction;
  int row = 0;
  int col = 0;
  // The skin's "arrow" part; none on blocks without one.
  rt::Ref<rt::DisplayObject> arrow;

  // The linked class of a block of that colour and arrow ("nbk.grid32", or "nbk.grid_out").
  static std::string skinOf(int color, int direction);
  // The pool's variant id: colour "_" direction.
  std::string poolId() const { return std::to_string(color) + "_" + std::to_string(direction); }

  // Records the cell; a block with an arrow shows it again.
  void init(int row, int col);
  void onIndex(int row, int col);
  bool hasArrow() const { return hasArrow_; }
  // True shows the arrow at once; false fades it out over 1 s. Either ends a fade under way.
  void setHasArrow(bool v);
  // Tweens to p in `second` seconds (0: 0.3 s).
  void move(const rt::Point& p, double second = 0);
  void dispose() override;
  void destory() override;

  rt::tween::Tween* moveTween() const { return moveTween_.get(); }
  rt::tween::Tween* arrowTween() const { return arrowTween_.get(); }

 private:
  void endTweens();
  bool hasArrow_ = false;
  rt::Ref<rt::tween::Tween> moveTween_;
  rt::Ref<rt::tween::Tween> arrowTween_;
};

}  // namespace games::nubbick
