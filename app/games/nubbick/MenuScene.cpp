/*
 * Keeps a list of named buttons with their actions and sends every click on them through one
 * handler, which finds the entry by the clicked display object, plays a sound and runs the action.
 * Subclasses fill the list from their own build.
 */
#include "games/nubbick/MenuScene.h"

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "games/nubbick/GameSingleton.h"
#include "games/nubbick/SceneGame.h"

namespace games::nubbick {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;

void MenuScene::addButton(const std::string& name, std::function<void()> act) {
  rt::DisplayObject* o = optionalChild<rt::DisplayObject>(name);
  // A skin without a child of this name gets no entry, so button() later returns null for it.
  if (!o) return;
  rt::Ref<UIButton> b = framework::utils::create<UIButton>(Skin(o));
  addListener(b, rt::MouseEvent::CLICK, &MenuScene::onClick);
  buttons_.push_back({name, b, std::move(act)});
}

UIButton* MenuScene::button(const std::string& name) const {
  for (const Entry& e : buttons_)
    if (e.name == name) return e.btn.get();
  return nullptr;
}

void MenuScene::onClick(rt::MouseEvent& e) {
  for (const Entry& b : buttons_)
    if (b.btn->content.get() == e.currentTarget()) {
      // The action may show another scene and tear this one down, which clears buttons_. The extra
      // reference and the copied function keep both alive until act() has returned.
      rt::Ref<MenuScene> self(this);
      std::function<void()> act = b.act;
      framework::manager::GameManager::I()->startBoxSound("click");
      act();
      return;
    }
}

void MenuScene::startAtLevelOne() {
  GameSingleton::I()->curLevel = 1;
  framework::manager::GameController::I()->showScene<SceneGame>();
}

void MenuScene::destory() {
  if (destored) return;
  for (Entry& b : buttons_) b.btn->destory();
  buttons_.clear();
  UISceneBase::destory();
}

}  // namespace games::nubbick
