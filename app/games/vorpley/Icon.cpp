/*
 * Drops a letter's icon onto the belt with a tween and returns the icon to its pool afterwards. At
 * most one tween is held, and it follows the icon's pause flag.
 */
#include "games/vorpley/Icon.h"

#include "framework/utils/GameObjectPoor2.h"

namespace games::vorpley {

void Icon::build() {
  UIGameBase::build();
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
}

void Icon::drop() {
  endTween();
  // A from-tween ends at the y the icon has now, so the caller must set y before drop().
  rt::tween::Vars vars;
  vars.props = {{rt::tween::Prop::Y, DROP_FROM}};
  vars.ease = rt::tween::Ease::CircOut;
  vars.onComplete = guard(this, [this] { tween_.reset(); });
  tween_ = rt::tween::from(content.get(), DROP_SECONDS, std::move(vars));
  if (pause_) tween_->pause();
}

void Icon::setPause(bool v) {
  pause_ = v;
  if (tween_) v ? tween_->pause() : tween_->resume();
}

void Icon::endTween() {
  if (tween_) {
    rt::Ref<rt::tween::Tween> t = std::move(tween_);
    t->kill();
  }
}

void Icon::dispose() {
  endTween();
  if (content && content->parent()) content->parent()->removeChild(content.get());
  // The key must equal the one getIcon looks up, the lower-case letter.
  framework::utils::GameObjectPoor2::disposeObject(rt::Ref<Icon>(this), rt::Value(id));
}

void Icon::destory() {
  if (destored) return;
  endTween();
  UIGameBase::destory();
}

}  // namespace games::vorpley
