/*
 * Flies a label: run() grows it from nothing at a point, then lifts and fades it, and finish()
 * disposes of it and calls back. Transients holds the label from run() until dispose() or
 * destory().
 */
#include "framework/display/effect/FlyBase.h"

#include <vector>

#include "framework/utils/Transients.h"
#include "framework/utils/UIUtil.h"

namespace framework::display::effect {

using rt::tween::Prop;

void FlyBase::build() {
  UIGameBase::build();
  utils::UIUtil::close(content.get());
}

void FlyBase::run(rt::Point position, double upY, std::function<void()> callBack) {
  // A label still in flight drops its old sequence first, so two never move it at once.
  stopMotion();
  callBack_ = std::move(callBack);
  utils::Transients::hold(this);
  setAlpha(1);
  setScaleX(0);
  setScaleY(0);
  setPosition(position);
  rt::Ref<FlyBase> self(this);
  auto seq = rt::tween::sequence();
  seq->to(content.get(), 0.5, {.props = {{Prop::ScaleX, 1}, {Prop::ScaleY, 1}}})
      .to(content.get(), 2, {.props = {{Prop::Alpha, 0}, {Prop::Y, position.y - upY}}})
      .onComplete([self] { self->finish(); });
  seq_ = seq->start();
}

void FlyBase::finish() {
  rt::Ref<FlyBase> keep(this);
  // Moved out first, so a callback that calls run() again keeps the new callback it sets.
  auto cb = std::move(callBack_);
  callBack_ = nullptr;
  dispose();
  if (cb) cb();
}

void FlyBase::finishAll(rt::DisplayObjectContainer* container) {
  if (!container) return;
  // Collected before any is finished, because finish() and its callbacks may change the child list
  // being walked.
  std::vector<rt::Ref<FlyBase>> flying;
  for (auto& child : container->children())
    if (auto* f = dynamic_cast<FlyBase*>(ui::UIGameBase::selfOf(child.get()))) flying.emplace_back(f);
  for (auto& f : flying) f->finish();
}

void FlyBase::stopMotion() {
  if (rt::Ref<rt::tween::Sequence> s = seq_.lock()) s->kill();
  seq_.reset();
}

void FlyBase::dispose() {
  rt::Ref<FlyBase> keep(this);
  stopMotion();
  UIGameBase::dispose();
  utils::Transients::release(this);
}

void FlyBase::destory() {
  if (destored) return;
  rt::Ref<FlyBase> keep(this);
  stopMotion();
  UIGameBase::destory();
  utils::Transients::release(this);
}

}  // namespace framework::display::effect
