#include "shell/com/manager/LoadGameManager.h"

#include "shell/com/display/effect/EffectTips.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/event/vo/ShowEffectEventVO.h"
#include "shell/com/util/LangUtil.h"
#include "shell/mobileTool/vo/AppVO.h"

namespace shell::com::manager {

using mobileTool::vo::AppVO;
using qrm::myTools::pools::Class;

LoadGameManager& LoadGameManager::I() {
  static LoadGameManager l;
  return l;
}

const LoadGameManager::Maker* LoadGameManager::entryClass(int type, int id) const {
  auto it = entries_.find({type, id});
  return it == entries_.end() ? nullptr : &it->second;
}

void LoadGameManager::loadGame(const vo::PlayVO* playVO, std::function<void()> rHand, std::function<void()>) {
  const Maker* make = playVO ? entryClass(playVO->type, playVO->id) : nullptr;
  rt::Ref<rt::DisplayObject> root = make ? (*make)() : nullptr;
  if (!root) {
    event::MyEventDispatcher::I().send(
        event::MyEvent::SHOW_EFFECT,
        rt::make<event::vo::ShowEffectEventVO>(&Class::of<display::effect::EffectTips>(), AppVO::CENTER_POINT(),
                                                false, nullptr, 3, util::LangUtil::TIPS_LOAD_GAME_FAIL));
    return;
  }
  if (rHand) rHand();
}

}  // namespace shell::com::manager
