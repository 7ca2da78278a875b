/*
 * Shows the overlay in two stages: a tween grows the skin from nothing, then its timeline plays
 * while update() watches for the end. Near the last frame the overlay takes itself down and runs
 * the callback given to show(). Between show() and dispose() or destory() the object is registered
 * with Transients, so both ways out release it.
 */
#include "framework/display/ui/ReadyStart.h"

#include "framework/utils/Transients.h"

namespace framework::display::ui {

using rt::tween::Ease;
using rt::tween::Prop;

void ReadyStart::show(std::function<void()> callback) {
  endTween();
  callback_ = std::move(callback);
  utils::Transients::hold(this);
  stopAtFrame(1);
  setScaleX(0);
  setScaleY(0);
  // The runtime hit-tests a scale-0 object as if it covered its own origin
  // everywhere; keep the overlay out of the pointer's way until it has grown.
  setMouseEnabled(false);
  setMouseChildren(false);
  // Weak, so the tween's callback does not keep the overlay alive.
  rt::Weak<ReadyStart> weak(this);
  tween_ =
      rt::tween::to(content.get(), 0.5,
                    {.props = {{Prop::ScaleX, 1}, {Prop::ScaleY, 1}}, .ease = Ease::BackInOut, .onComplete = [weak] {
                       rt::Ref<ReadyStart> self = weak.lock();
                       if (!self) return;
                       self->tween_.reset();
                       self->setMouseEnabled(true);
                       self->setMouseChildren(true);
                       self->playFromFrame(1);
                       self->setUseUpdate(true);
                     }});
}

void ReadyStart::update() {
  // With 40 frames this fires from frame 38 on.
  if (currentFrame() >= totalFrames() - 2) {
    rt::Ref<ReadyStart> keep(this);
    // Taken out before dispose(), so the callback runs last and may call show() again without its
    // new callback being cleared.
    auto cb = std::move(callback_);
    callback_ = nullptr;
    dispose();
    if (cb) cb();
  }
}

void ReadyStart::endTween() {
  if (tween_) {
    rt::Ref<rt::tween::Tween> t = std::move(tween_);
    t->kill();  // ends where it stands
  }
}

void ReadyStart::dispose() {
  // Keeps the object alive until release() has returned.
  rt::Ref<ReadyStart> keep(this);
  setUseUpdate(false);
  endTween();
  stop();
  UIGameBase::dispose();
  utils::Transients::release(this);
}

void ReadyStart::destory() {
  if (destored) return;
  rt::Ref<ReadyStart> keep(this);
  endTween();
  stop();
  UIGameBase::destory();
  utils::Transients::release(this);
}

}  // namespace framework::display::ui
