/*
 * Looks up a maker by game type and id, builds the game's root object and passes it to the UIGame
 * host screen in a NEXT_UI event. The root is made first, so a launch that fails only shows a tip
 * and leaves the cached boxes and screens alone. The lookup uses this instance's own copy of the
 * entry table, which setEntryClass() can change.
 */
#include "shell/com/manager/LoadGameManager.h"

#include <memory>

#include "rt/core/Singletons.h"
#include "shell/com/GameConst.h"
#include "shell/com/display/effect/EffectTips.h"
#include "shell/com/display/ui/game/UIGame.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/event/vo/ShowEffectEventVO.h"
#include "shell/com/event/vo/ShowUIEventVO.h"
#include "shell/com/manager/BoxManager.h"
#include "shell/com/manager/WindowManager.h"
#include "shell/com/util/GC.h"
#include "shell/com/util/LangUtil.h"
#include "shell/mobileTool/vo/AppVO.h"

namespace shell::com::manager {

using mobileTool::vo::AppVO;
using qrm::myTools::pools::Class;

namespace {
std::unique_ptr<LoadGameManager>& slot() {
  static auto* s = new std::unique_ptr<LoadGameManager>();
  return *s;
}
}  // namespace

LoadGameManager& LoadGameManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<LoadGameManager>(new LoadGameManager()); }, +[] { slot().reset(); }, 0);
}

LoadGameManager::LoadGameManager() : entries_(GameEntryTable::entries()) {}

void LoadGameManager::setEntryClass(int type, int id, Maker make) {
  if (make) entries_[{type, id}] = std::move(make);
  else entries_.erase({type, id});
}

// The pointer leads into entries_: it stays valid while other entries are added, but not once its
// own entry is erased.
const LoadGameManager::Maker* LoadGameManager::entryClass(int type, int id) const {
  auto it = entries_.find({type, id});
  return it == entries_.end() ? nullptr : &it->second;
}

void LoadGameManager::loadGame(const vo::PlayVO* playVO, std::function<void()> rHand, std::function<void()>) {
  // A null playVO, an unknown id and a maker that returns null all end in the same failure tip.
  const Maker* make = playVO ? entryClass(playVO->type, playVO->id) : nullptr;
  rt::Ref<rt::DisplayObject> root = make ? (*make)() : nullptr;
  if (!root) {
    event::MyEventDispatcher::I().send(
        event::MyEvent::SHOW_EFFECT,
        rt::make<event::vo::ShowEffectEventVO>(&Class::of<display::effect::EffectTips>(), AppVO::CENTER_POINT(), false,
                                               nullptr, 3, util::LangUtil::TIPS_LOAD_GAME_FAIL));
    return;
  }
  // Runs once success is certain but before the caches are cleared and the host screen is
  // requested.
  if (rHand) rHand();
  // Every cached box and screen ends, so each launch gets a new host screen.
  BoxManager::I().oc.clear();
  WindowManager::I().oc.clear();
  util::GC::gc();
  // The list is positional: index 0 is empty, 1 holds the root, 2 the url, 3 and 4 the game's
  // width and height. It also carries the reference that keeps the root alive after this call.
  rt::Value data =
      rt::Value::list({rt::Value(), rt::Value(root), playVO->url, GameConst::GAME_WIDTH, GameConst::GAME_HEIGHT});
  event::MyEventDispatcher::I().send(
      event::MyEvent::NEXT_UI,
      rt::make<event::vo::ShowUIEventVO>(&Class::of<display::ui::game::UIGame>(), std::move(data)));
}

}  // namespace shell::com::manager
