#include "games/nubbick/Grid.h"

#include <cmath>

#include "framework/utils/GameObjectPoor2.h"

namespace games::nubbick {

using framework::display::ui::Skin;

Grid::Grid(Skin skin, int color, int direction) : UIGameBase(std::move(skin)), color(color), direction(direction) {}

void Grid::build() {
  UIGameBase::build();
  arrow = optionalChild<rt::DisplayObject>("arrow");
  // The board hears the tap and reads the pointer; the block is all one piece.
  content->setMouseChildren(false);
}

std::string Grid::skinOf(int color, int direction) {
  if (color >= 1 && color <= 6 && direction >= 0 && direction <= 2)
    return "nbk.grid" + std::to_string(color) + std::to_string(direction);
  return "nbk.grid_out";
}

void Grid::init(int r, int c) {
  onIndex(r, c);
  if (direction != 0) setHasArrow(true);
}

void Grid::onIndex(int r, int c) {
  row = r;
  col = c;
}

void Grid::setHasArrow(bool v) {
  hasArrow_ = v;
  // A fade still running from an earlier use would hide a fresh arrow.
  if (arrowTween_) {
    rt::Ref<rt::tween::Tween> t = std::move(arrowTween_);
    t->kill();
  }
  if (!arrow) return;
  if (v) {
    arrow->setAlpha(1);
    return;
  }
  rt::tween::Vars vars;
  vars.props = {{rt::tween::Prop::Alpha, 0}};
  vars.onComplete = guard(this, [this] { arrowTween_.reset(); });
  arrowTween_ = rt::tween::to(arrow.get(), 1, std::move(vars));
}

void Grid::move(const rt::Point& p, double second) {
  if (moveTween_) {
    rt::Ref<rt::tween::Tween> t = std::move(moveTween_);
    t->kill();
  }
  rt::tween::Vars vars;
  vars.props = {{rt::tween::Prop::X, p.x}, {rt::tween::Prop::Y, p.y}};
  // On whole pixels on the way, so the block's picture is drawn once and moved.
  vars.onUpdate = guard(this, [this] { setPosition({std::round(x()), std::round(y())}); });
  vars.onComplete = guard(this, [this, p] {
    setPosition(p);
    moveTween_.reset();
  });
  moveTween_ = rt::tween::to(content.get(), second > 0 ? second : 0.3, std::move(vars));
}

void Grid::endTweens() {
  for (rt::Ref<rt::tween::Tween>* t : {&moveTween_, &arrowTween_})
    if (*t) {
      rt::Ref<rt::tween::Tween> k = std::move(*t);
      k->kill();
    }
}

void Grid::dispose() {
  rt::Ref<Grid> self(this);
  endTweens();
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPoor2::disposeObject(self, rt::Value(poolId()));
}

void Grid::destory() {
  if (destored) return;
  endTweens();
  UIGameBase::destory();
}

}  // namespace games::nubbick
