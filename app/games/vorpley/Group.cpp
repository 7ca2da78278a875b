/*
 * Moves a column of letter buttons between two bounds and sends pressed letters out as events.
 * update() runs to a bound, stand() waits on a heartbeat, and turn() reverses the direction and
 * starts the next run, until stopRun() breaks the loop through stopped_.
 */
#include "games/vorpley/Group.h"

#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "framework/vo/AppVO.h"
#include "games/vorpley/GameSingleton.h"
#include "games/vorpley/QueVO.h"

namespace games::vorpley {

Group::Group(framework::display::ui::Skin skin, int direction) : UIGameBase(std::move(skin)), direction_(direction) {}

void Group::build() {
  UIGameBase::build();
  for (int i = 0; i < content->numChildren(); ++i) {
    auto* clip = dynamic_cast<rt::MovieClip*>(content->getChildAt(i));
    // The letter is read at index 5, so a shorter name has none; substr would even throw below
    // five characters.
    if (!clip || clip->name().size() < 6) continue;
    buttons.push_back({rt::Ref<rt::MovieClip>(clip), QueVO::lower(clip->name().substr(5, 1))});
    clip->setMouseChildren(false);
    addListener(clip, rt::MouseEvent::MOUSE_DOWN, &Group::onPress);
  }
  boundTop = framework::vo::AppVO::STAGE_HEIGHT - height() - 170;
  setDirection(direction_);
}

void Group::setDirection(int v) {
  direction_ = v;
  speed = static_cast<int>(framework::utils::MyMaths::getRandom(MIN_SPEED, MAX_SPEED, true));
}

void Group::startRun() {
  running_ = true;
  stopped_ = false;
  setUseUpdate(true);
}

void Group::stopRun() {
  running_ = false;
  stopped_ = true;
  setUseUpdate(false);
}

void Group::setPause(bool v) {
  pause_ = v;
  if (timer_) timer_->setPause(v);
}

void Group::update() {
  if (pause_ || !running_) return;
  if (direction_ < 0) {
    setY(y() - speed);
    // The overshoot is taken back: with a bound of -470 and speed 10, a step from -465 to -475
    // ends on -470.
    if (y() < boundTop) {
      setY(boundTop);
      stand();
    }
  } else {
    setY(y() + speed);
    if (y() > boundButtom) {
      setY(boundButtom);
      stand();
    }
  }
}

void Group::stand() {
  running_ = false;
  setUseUpdate(false);
  endTimer();
  timer_ = rt::make<framework::utils::Heartbeat>(STAND_SECONDS, guard(this, [this] { turn(); }));
  // The new heartbeat takes over the current pause, which setPause could only give to an older
  // one.
  timer_->setPause(pause_);
}

void Group::turn() {
  endTimer();  // the heartbeat keeps itself alive through this call
  setDirection(-direction_);
  if (!stopped_) startRun();
}

void Group::endTimer() {
  if (timer_) {
    rt::Ref<framework::utils::Heartbeat> t = std::move(timer_);
    t->destory();
  }
}

void Group::onPress(rt::MouseEvent& e) {
  if (!framework::manager::GameManager::I()->canClick) return;
  std::string letter;
  for (const Button& b : buttons)
    if (b.clip.get() == e.currentTarget()) letter = b.letter;
  if (letter.empty()) return;
  // A listener may end this column during the dispatch; the reference keeps it alive so that
  // destored can still be read.
  rt::Ref<Group> self(this);
  dispatch(GameSingleton::SELECT_LETTER, rt::Value(letter));
  // The answer may have ended the word (columns stopped) or the game.
  if (destored) return;
  // A press while the column already stands doesn't lengthen the wait.
  if (running_) stand();
}

void Group::destory() {
  if (destored) return;
  endTimer();
  UIGameBase::destory();
}

}  // namespace games::vorpley
