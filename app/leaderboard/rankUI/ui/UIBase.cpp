/*
 * Binds a wrapper to its skin clip and manages what hangs on it: the per-frame handler, the delay
 * timer and the place on the display list. dispose takes the clip off the display and pools the
 * wrapper with its state intact, while destory also stops the handler and the timer.
 */
#include "leaderboard/rankUI/ui/UIBase.h"

#include "leaderboard/rankUI/utils/Process.h"
#include "leaderboard/rankUI/utils/poor/ObjectPool.h"
#include "rt/assets/Library.h"
#include "rt/time/Runtime.h"

namespace leaderboard::rankUI::ui {

UIBase::UIBase(const Skin& skin) { setContent(skin); }

UIBase::~UIBase() {
  // A wrapper may outlive the runtime at exit, when there is no timer queue left to clear.
  if (delay && rt::Runtime::exists()) rt::clearTimeout(delay);
}

void UIBase::setContent(const Skin& skin) {
  // A given clip wins over a class name, and the empty clip comes last, so content is not null
  // after this.
  rt::Ref<rt::MovieClip> c = skin.clip;
  if (!c && !skin.className.empty()) c = rt::assets::Library::createClip(skin.className);
  if (!c) c = rt::make<rt::MovieClip>();
  content = c;
  content->userData = rt::Weak<rt::Object>(this);
}

void UIBase::setUseUpdate(bool v) {
  // Without this test a repeated true would add the handler twice.
  if (v == useUpdate_) return;
  useUpdate_ = v;
  auto& p = utils::Process::I();
  if (v) p.addHandler(this, [this] { runUpdate(); });
  else p.removeHandler(this);
}

void UIBase::runUpdate() { update(); }

void UIBase::dispose() {
  if (content->parent()) content->parent()->removeChild(content.get());
  utils::poor::ObjectPool::disposeObject(this);
}

void UIBase::clearDelay() {
  if (!delay) return;
  if (rt::Runtime::exists()) rt::clearTimeout(delay);
  delay = 0;
}

void UIBase::destory() {
  if (destored) return;
  destored = true;
  setUseUpdate(false);
  clearDelay();
  if (content->parent()) content->parent()->removeChild(content.get());
}

}  // namespace leaderboard::rankUI::ui
