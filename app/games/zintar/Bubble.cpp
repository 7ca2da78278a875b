/*
 * Runs an answer bubble and its target as one choice. Clicks on either reach onClick(), which only
 * reports the choice; setStatus() then drives the frames, and update() runs just while a burst
 * plays, to move it to status 5.
 */
#include "games/zintar/Bubble.h"

#include "framework/manager/GameManager.h"
#include "games/zintar/GameSingleton.h"

namespace games::zintar {

void Bubble::build() {
  UIGameBase::build();
  target = framework::utils::create<Target>(targetSkin_);
  // The skin is needed only to create the target, so the bubble lets go of it.
  targetSkin_ = framework::display::ui::Skin();
  content->setMouseChildren(false);
  target->content->setMouseChildren(false);
  addListener(content, rt::MouseEvent::CLICK, &Bubble::onClick);
  addListener(target, rt::MouseEvent::CLICK, &Bubble::onClick);
  setStatus(1);
}

void Bubble::setStatus(int v) {
  status_ = v;
  switch (v) {
    case 3:
    case 4:
      stopAtFrame(v == 3 ? 2 : 3);
      // Looked up after the frame change, because each burst belongs to its own frame.
      st_mc = child<rt::MovieClip>("st_mc");
      st_mc->gotoAndPlay(1);
      // A burst begun during a pause waits until setPause(false) plays it.
      if (pause_) st_mc->stop();
      target->setStatus(2);
      setUseUpdate(true);
      break;
    case 5:
      // The guard covers status 5 set without a burst before it.
      if (st_mc) st_mc->gotoAndStop(st_mc->totalFrames());
      setUseUpdate(false);
      break;
    default:
      stopAtFrame(1);
      st_mc = nullptr;
      setUseUpdate(false);
      break;
  }
}

void Bubble::setPause(bool v) {
  pause_ = v;
  target->setPause(v);
  if ((status_ == 3 || status_ == 4) && st_mc) v ? st_mc->stop() : st_mc->play();
}

void Bubble::update() {
  if (pause_ || (status_ != 3 && status_ != 4)) return;
  // Ends two frames early: a burst of 20 frames finishes at 18, and setStatus(5) then holds it on
  // 20.
  if (st_mc->currentFrame() >= st_mc->totalFrames() - 2) setStatus(5);
}

void Bubble::onClick(rt::MouseEvent&) {
  if (!framework::manager::GameManager::I()->canClick || status_ != 1) return;
  dispatch(GameSingleton::SELECT_BUBBLE, rt::Value(rt::Ref<Bubble>(this)));
}

void Bubble::destory() {
  if (destored) return;
  if (st_mc) st_mc->stop();
  target->destory();
  UIGameBase::destory();
}

}  // namespace games::zintar
