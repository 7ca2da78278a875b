/*
 * Plays one cut-scene at a time: playMovie() borrows a backdrop and a caption panel, update()
 * watches for the end, and releaseParts() gives both back. The callback runs last, when the movie
 * is off the stage and its parts are returned.
 */
#include "games/hoddrim/display/Movie.h"

#include "framework/utils/GameObjectPool.h"
#include "framework/vo/AppVO.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/vo/GameVO.h"

namespace games::hoddrim::display {

using framework::vo::AppVO;

void Movie::build() {
  UIGameBase::build();
  stopAtFrame(1);
  setMouseEnabled(false);
  setMouseChildren(false);
}

void Movie::playMovie(const std::string& msg, std::function<void()> callback) {
  // A second call during a running movie first returns the old parts; the earlier callback is
  // replaced without being called.
  releaseParts();
  black_ = framework::utils::GameObjectPool::getObject<Black>();
  black_->setX(-AppVO::STAGE_WIDTH / 2.0);
  black_->setY(-AppVO::STAGE_HEIGHT / 2.0);
  addChildAt(black_, 0);
  panel_ = GameSingleton::I()->getMessageBox();
  // Stays none when the turn index is outside the player list, and the caption then shows no
  // figure.
  rt::Value who;
  const auto& list = vo::GameVO::I()->playerList;
  int step = manager::DiceGameManager::I()->step;
  if (step >= 0 && step < static_cast<int>(list.size())) who = rt::Value(list[static_cast<std::size_t>(step)]);
  panel_->setData(rt::Value::list({who, msg}));
  panel_->setPosition({0, AppVO::STAGE_HEIGHT / 2.0 - 100});
  addChild(panel_->content);
  callback_ = std::move(callback);
  playFromFrame(1);
  setUseUpdate(true);
}

void Movie::update() {
  // Ends two frames before the last: a movie of 50 frames stops once it reaches frame 48.
  if (currentFrame() < totalFrames() - 2) return;
  rt::Ref<Movie> keep(this);
  setUseUpdate(false);
  stop();
  if (content->parent()) content->parent()->removeChild(content.get());
  releaseParts();
  // Moved out and cleared before the call, so the callback may start this movie again without its
  // new callback being wiped.
  auto cb = std::move(callback_);
  callback_ = nullptr;
  if (cb) cb();
}

void Movie::releaseParts() {
  if (black_) std::exchange(black_, nullptr)->dispose();
  if (panel_) std::exchange(panel_, nullptr)->dispose();
}

void Movie::destory() {
  if (destored) return;
  stop();
  releaseParts();
  // Dropped without a call: a movie torn down midway doesn't report an end.
  callback_ = nullptr;
  UIGameBase::destory();
}

}  // namespace games::hoddrim::display
