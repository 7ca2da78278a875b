/*
 * Runs one effect from startEffect() to its return through dispose(). Kind 1 is watched frame by
 * frame in update(), while kinds 2 and 3 are driven by a tween sequence. Transients holds the
 * effect while it runs, and both dispose() and destory() release it.
 */
#include "framework/display/effect/EffectBase.h"

#include "framework/utils/Transients.h"
#include "framework/utils/UIUtil.h"
#include "framework/vo/AppVO.h"

namespace framework::display::effect {

using rt::tween::Ease;
using rt::tween::Prop;

void EffectBase::build() {
  UIGameBase::build();
  utils::UIUtil::close(content.get());
}

void EffectBase::startEffect(int type, std::function<void()> callBack) {
  type_ = type;
  callBack_ = std::move(callBack);
  utils::Transients::hold(this);
  rt::Ref<EffectBase> self(this);
  if (type == 1) {
    playFromFrame(1);
    setUseUpdate(true);
  } else if (type == 2) {
    setY(-100);
    // With a stage height of 768 the banner stops at y 384, waits there, then goes back up to
    // -100.
    double mid = vo::AppVO::STAGE_HEIGHT / 2.0;
    auto seq = rt::tween::sequence();
    seq->to(content.get(), 0.5, {.props = {{Prop::Y, mid}}, .ease = Ease::CircOut})
        .wait(1)
        .to(content.get(), 2, {.props = {{Prop::Y, -100}}, .ease = Ease::CircOut})
        .onComplete([self] { self->endEffect(); });
    seq_ = seq->start();
  } else if (type == 3) {
    setAlpha(1);
    auto seq = rt::tween::sequence();
    seq->wait(2).to(content.get(), 1, {.props = {{Prop::Alpha, 0}}}).onComplete([self] { self->dispose(); });
    seq_ = seq->start();
  }
}

void EffectBase::update() {
  // Ends a little before the last frame: with 30 frames, at frame 28.
  if (type_ == 1 && currentFrame() >= totalFrames() - 2) endEffect();
}

void EffectBase::endEffect() {
  rt::Ref<EffectBase> keep(this);
  // Taken out before dispose() and run after it, so the callback can start this same object again
  // without its new callback being lost.
  auto cb = std::move(callBack_);
  callBack_ = nullptr;
  dispose();
  if (cb) cb();
}

void EffectBase::stopMotion() {
  if (rt::Ref<rt::tween::Sequence> s = seq_.lock()) s->kill();
  seq_.reset();
}

void EffectBase::dispose() {
  // The sequence's lambda may hold the last reference, which stopMotion() can let go.
  rt::Ref<EffectBase> keep(this);
  setUseUpdate(false);
  stop();
  stopMotion();
  UIGameBase::dispose();
  utils::Transients::release(this);
}

void EffectBase::destory() {
  if (destored) return;
  rt::Ref<EffectBase> keep(this);
  stop();
  stopMotion();
  UIGameBase::destory();
  utils::Transients::release(this);
}

}  // namespace framework::display::effect
