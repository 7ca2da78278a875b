/*
 * Plays cut-scenes by clip name, making a clip's object on its first use and reusing it whenever
 * the same name is asked for again. The player itself sits in one slot: I() goes through it, and
 * destory() empties it and has teardown() destroy the cached cut-scenes.
 */
#include "games/hoddrim/manager/MovieManager.h"

#include "framework/utils/ClassRef.h"
#include "framework/vo/AppVO.h"
#include "games/hoddrim/GameSingleton.h"
#include "rt/core/Singletons.h"

namespace games::hoddrim::manager {

namespace {
rt::Ref<MovieManager>& slot() {
  static auto* s = new rt::Ref<MovieManager>();
  return *s;
}
}  // namespace

rt::Ref<MovieManager> MovieManager::I() {
  return rt::singletons::own(
      slot(), [] { return rt::make<MovieManager>(); }, &MovieManager::destory);
}

bool MovieManager::exists() { return static_cast<bool>(slot()); }

void MovieManager::destory() {
  // The slot is emptied before teardown, so exists() already says false while the cut-scenes are
  // being destroyed.
  rt::Ref<MovieManager> m = std::move(slot());
  slot().reset();
  if (m) m->teardown();
}

void MovieManager::loadMovie(const rt::Value& arr, std::function<void()> callback) {
  rt::Ref<MovieManager> self(this);
  name_ = arr[0].toText();
  msg_ = arr[1].toText();
  callback_ = callback;
  rt::Ref<display::Movie>& movie = movies_[name_];
  if (!movie) movie = framework::utils::create<display::Movie>(GameSingleton::getMovieClassByName(name_));
  last_ = movie;
  // A reference of its own: `movie` points into the map, which teardown() would empty if playMovie
  // led there.
  rt::Ref<display::Movie> m = movie;
  m->playMovie(msg_, std::move(callback));
  m->setPosition(framework::vo::AppVO::CENTER_POINT());
  if (rt::DisplayObjectContainer* c = container.get()) c->addChild(m->content);
}

void MovieManager::teardown() {
  auto movies = std::move(movies_);
  movies_.clear();
  for (auto& [name, m] : movies) m->destory();
  last_.reset();
  callback_ = nullptr;
}

}  // namespace games::hoddrim::manager
