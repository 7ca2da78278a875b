/*
 * Runs an effect either by its clip's frames or by tweens, and brings every kind to the same
 * dispose(). Only kind 1 turns on update(); kinds 2 and 3 end through the tween's completion
 * callback.
 */
#include "shell/com/display/effect/AEffect.h"

#include "rt/tween/Tween.h"

namespace shell::com::display::effect {

namespace tw = rt::tween;

AEffect::AEffect(rt::Ref<rt::DisplayObject> skin, bool replace) : UIBase(std::move(skin), replace) {
  setMouseEnabled(false);
  setMouseChildren(false);
}

void AEffect::startEffect(int type) {
  rt::Weak<AEffect> w(this);
  auto done = [w] {
    if (rt::Ref<AEffect> self = w.lock()) self->dispose();
  };
  if (type == 1) {
    setUseUpdate(true);
    if (mc()) mc()->gotoAndPlay(1);
  } else if (type == 2) {
    setScaleX(0);
    setScaleY(0);
    // Kind 2 grows to full size in 0.5 s, then rises 100 px while fading for 2 s: from y 300 it
    // ends at 200.
    double up = y() - 100;
    tw::sequence()
        ->to(this, 0.5, {.props = {{tw::Prop::ScaleX, 1}, {tw::Prop::ScaleY, 1}}})
        .to(this, 2, {.props = {{tw::Prop::Alpha, 0}, {tw::Prop::Y, up}}})
        .onComplete(done)
        .start();
  } else if (type == 3) {
    setAlpha(1);
    tw::to(this, 1, {.props = {{tw::Prop::Alpha, 0}}, .delay = 2, .onComplete = done});
  }
}

// Kind 1: gone two frames before the clip's last.
void AEffect::update() {
  // A 20-frame clip ends at frame 18; with no clip the effect ends on its first update.
  rt::MovieClip* c = mc();
  if (!c || c->currentFrame() >= c->totalFrames() - 2) dispose();
}

void AEffect::releaseBlack() {
  rt::Ref<qrm::myTools::pools::EmptySprite> b = std::move(black);
  black.reset();
  if (b) b->dispose();
}

void AEffect::dispose() {
  // Keeps the object alive to the end of the call, whatever references the steps below let go.
  rt::Ref<AEffect> self(this);
  tw::killTweensOf(this);
  setUseUpdate(false);
  // Kinds 2 and 3 finish at alpha 0, so without this reset a reused effect would come back
  // invisible.
  setAlpha(1);
  setScaleX(1);
  setScaleY(1);
  if (mc()) mc()->stop();
  releaseBlack();
  UIBase::dispose();
}

void AEffect::destory() {
  if (destroyed()) return;
  tw::killTweensOf(this);
  if (mc()) mc()->stop();
  releaseBlack();
  UIBase::destory();
}

}  // namespace shell::com::display::effect
