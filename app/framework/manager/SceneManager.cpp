/*
 * Replaces the current scene whenever the bus asks for another. The old scene is always dropped
 * before the new one is built, so scene() is null in between and stays null if the new class
 * cannot be used.
 */
#include "framework/manager/SceneManager.h"

#include <memory>

#include "framework/event/vo/ShowSceneVO.h"
#include "framework/manager/GameManager.h"
#include "rt/core/Singletons.h"

namespace framework::manager {

using event::GameEvent;

namespace {
rt::Ref<SceneManager>& slot() {
  static auto* s = new rt::Ref<SceneManager>();
  return *s;
}
}  // namespace

SceneManager::SceneManager() {
  event::GameEventDispatcher::I()->addEventListener(GameEvent::CHANGE_SCENE, this, &SceneManager::onChangeScene);
}

rt::Ref<SceneManager> SceneManager::I() {
  return rt::singletons::own(
      slot(), [] { return rt::make<SceneManager>(); }, &SceneManager::destory);
}

void SceneManager::destory() {
  rt::Ref<SceneManager> m = std::move(slot());
  slot().reset();
  if (m) m->teardown();
}

void SceneManager::dropScene() {
  if (!scene_) return;
  // A click sound that led to the change can play out; all other sounds stop with the old scene.
  static const std::vector<std::string> keep = {"sound_b_click", "sound_b_click2"};
  GameManager::I()->stopAllSounds(keep);
  rt::Ref<display::ui::UISceneBase> old = std::move(scene_);
  scene_.reset();
  old->destory();
}

void SceneManager::onChangeScene(GameEvent& e) {
  rt::Ref<SceneManager> self(this);
  auto* vo = e.data.as<event::vo::ShowSceneVO>();
  if (!vo || down_) return;
  dropScene();
  auto next = rt::cast<display::ui::UISceneBase>(vo->uiClass.newInstance());
  // Dropping the old scene or building the next may have torn the manager down, so down_ is
  // checked again.
  if (!next || down_) return;
  if (vo->data.isSet()) next->setData(vo->data);
  scene_ = next;
  if (content) content->addChild(next->content);
}

void SceneManager::teardown() {
  // Set first, so a scene change requested by the dying scene is refused.
  down_ = true;
  dropScene();
  if (content && content->parent()) content->parent()->removeChild(content.get());
  content.reset();
  if (auto* bus = event::GameEventDispatcher::peek())
    bus->removeEventListener(GameEvent::CHANGE_SCENE, this, &SceneManager::onChangeScene);
}

}  // namespace framework::manager
