/*
 * Forwards sound calls to ISound, measures clips and ends the running game. The teardown is the
 * delicate part: destoryGame() silences sound and the bus first, then takes the managers down,
 * then ends running transients, and empties the pools only after that. This manager goes last
 * because others still call it on the way.
 */
#include "framework/manager/GameManager.h"

#include <memory>

#include "framework/event/GameEventDispatcher.h"
#include "framework/manager/BoxManager.h"
#include "framework/manager/EffectManager.h"
#include "framework/manager/GameBoxManager.h"
#include "framework/manager/GameController.h"
#include "framework/manager/LoadingManager.h"
#include "framework/manager/SceneManager.h"
#include "framework/utils/GameObjectPool.h"
#include "framework/utils/GameObjectPoor2.h"
#include "framework/utils/ISound.h"
#include "framework/utils/Process.h"
#include "framework/utils/Transients.h"
#include "rt/core/Singletons.h"
#include "rt/display/DisplayObjectContainer.h"

namespace framework::manager {

namespace {
rt::Ref<GameManager>& slot() {
  static auto* s = new rt::Ref<GameManager>();
  return *s;
}
}  // namespace

rt::Ref<GameManager> GameManager::I() {
  return rt::singletons::own(
      slot(), [] { return rt::make<GameManager>(); }, &GameManager::destory);
}

void GameManager::destory() { slot().reset(); }

void GameManager::startSound(const std::string& name, int times, std::function<void()> callBack) {
  utils::ISound::startSound(name, times, std::move(callBack));
}

void GameManager::startBoxSound(const std::string& name, int times, std::function<void()> callBack) {
  // The prefix makes "click2" into "sound_b_click2", one of the two names SceneManager lets play
  // on across a scene change.
  startSound("sound_b_" + name, times, std::move(callBack));
}

void GameManager::startBGSound(const std::string& name) { startSound(name, 999); }

void GameManager::stopSound(const std::string& name) { utils::ISound::stopSound(name); }

void GameManager::stopAllSounds(const std::vector<std::string>* except) { utils::ISound::stopAllSounds(except); }

void GameManager::setAllVolume(double volume) { utils::ISound::setAllVolume(volume); }

data::Bounds GameManager::getBoundsByClip(rt::DisplayObject* clip, bool remove) {
  if (!clip) return {};
  data::Bounds b(clip->x(), clip->x() + clip->width(), clip->y(), clip->y() + clip->height());
  // Removed only after measuring, and the result holds plain edges: x 10 with width 50 gives 10
  // and 60. A caller that passes remove as false keeps the clip on the stage.
  if (remove && clip->parent()) clip->parent()->removeChild(clip);
  return b;
}

void GameManager::destoryGame() {
  // The slot is emptied at the end of this method, so this reference keeps the object alive until
  // it returns.
  rt::Ref<GameManager> keep(this);
  utils::ISound::destory();               // 1
  // With the bus gone, events sent during the later steps are dropped, and the managers' peek()
  // finds nothing to unregister from.
  event::GameEventDispatcher::destory();  // 2
  EffectManager::destory();               // 3
  GameBoxManager::destory();              // 4
  BoxManager::destory();                  // 5
  SceneManager::destory();                // 6
  LoadingManager::destory();              // 7
  // Effects, flights and count-ins still running end here, so none returns
  // to a pool or calls back into the game after it has gone.
  utils::Transients::destoryAll();
  // Must follow destoryAll(), since a transient that ended later could put itself back into a pool
  // already emptied.
  utils::GameObjectPool::clear();  // 8
  utils::GameObjectPoor2::clear();
  GameController::destory();  // 9
  utils::Process::destory();  // 10
  // SceneManager's teardown calls GameManager::I() to stop sounds; emptying this slot any earlier
  // would make it create a new manager.
  GameManager::destory();     // 11
}

}  // namespace framework::manager
