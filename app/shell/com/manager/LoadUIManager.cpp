/*
 * Maps screen and box classes to linked skins and makes sure an instance is cached before its
 * caller goes on. The constructor fills the table and bind() can add or replace rows; showUI()
 * looks up the class, picks the cache by the row's kind and builds an instance only if that cache
 * has none. Handlers run before showUI() returns.
 */
#include "shell/com/manager/LoadUIManager.h"

#include <memory>

#include "rt/core/Singletons.h"
#include "shell/com/display/map/UIMap2.h"
#include "shell/com/display/ui/box/setting/BoxSetting.h"
#include "shell/com/display/ui/game/UIGame.h"
#include "shell/com/manager/BoxManager.h"
#include "shell/com/manager/WindowManager.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"
#include "shell/qrm/myTools/ui/SkinView.h"

namespace shell::com::manager {

using mobileTool::vo::AppVO;

namespace {
std::unique_ptr<LoadUIManager>& slot() {
  static std::unique_ptr<LoadUIManager> s;
  return s;
}
}  // namespace

LoadUIManager& LoadUIManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<LoadUIManager>(new LoadUIManager()); }, &LoadUIManager::destory, 0);
}

void LoadUIManager::destory() { slot().reset(); }

LoadUIManager::LoadUIManager() {
  // Chosen once, when the singleton is made; a later change of IOS_TYPE does not alter the map's
  // skin until destory() and a new I().
  const char* map = AppVO::IOS_TYPE == AppVO::IOS_TYPE_IPHONE4   ? "ui_map2_ip4"
                    : AppVO::IOS_TYPE == AppVO::IOS_TYPE_IPHONE5 ? "ui_map2_ip5"
                                                                 : "ui_map2";
  bind(Class::of<display::map::UIMap2>(), {map, "ui"});
  bind(Class::of<display::ui::box::setting::BoxSetting>(), {"box_setting", "box"});
  bind(Class::of<display::ui::game::UIGame>(), {display::ui::game::UIGame::SKIN, "ui"});
}

const LoadUIManager::Binding* LoadUIManager::binding(const Class& cls) const {
  auto it = table_.find(cls.type());
  return it == table_.end() ? nullptr : &it->second;
}

void LoadUIManager::showUI(const Class& cls, Hand rHand, Hand fHand, const rt::Value& data) {
  // Capturing by reference is fine here because the lambda is used only within this call.
  auto fail = [&] {
    qrm::myTools::debug::DebugText::I().print("没有绑定界面：", cls.name());
    if (fHand) fHand(data);
  };
  const Binding* b = binding(cls);
  if (!b) return fail();
  // Every kind other than "box" lands in the screen cache.
  util::ObjectCache& cache = b->kind == "box" ? BoxManager::I().oc : WindowManager::I().oc;
  if (cache.size(cls) == 0) {
    rt::Ref<rt::DisplayObject> skin = qrm::myTools::ui::SkinView::linked(b->skin);
    // A skin that cannot be linked skips construction and takes the same failure path as an
    // unbound class.
    rt::Ref<rt::Object> o = skin ? qrm::myTools::pools::construct(cls, {skin}) : nullptr;
    if (!o) return fail();
    // This call is how the new instance enters the cache, filed under cls.
    cache.disposeObject(o.get(), &cls);
  }
  // Only data is passed on; the instance itself is to be fetched from the cache.
  if (rHand) rHand(data);
}

}  // namespace shell::com::manager
