#include "shell/Start.h"

#include "shell/Kelvara_Android.h"
#include "shell/com/GameConst.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/game/utils/Process.h"
#include "shell/com/manager/AdvertisementManager.h"
#include "shell/com/manager/BoxManager.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/com/manager/DelayClickManager.h"
#include "shell/com/manager/SaveLoadGameManager.h"
#include "shell/com/manager/ShareManager.h"
#include "shell/com/manager/EffectManager.h"
#include "shell/com/manager/LoadUIManager.h"
#include "shell/com/manager/VolumeManager.h"
#include "shell/com/manager/WindowManager.h"
#include "shell/com/display/ui/UISubLevel.h"
#include "shell/qrm/myTools/tool/SoundController.h"
#include "shell/com/vo/GameVO.h"
#include "leaderboard/rankUI/RankManager.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "promotion/spread/SpreadManager.h"
#include "shell/qrm/myTools/debug/DebugText.h"
#include "shell/qrm/myTools/pools/ObjectPool.h"
#include "rt/assets/Library.h"

namespace shell {

namespace {
rt::Weak<Kelvara_Android>& running() {
  static rt::Weak<Kelvara_Android> r;
  return r;
}
}  // namespace

rt::Ref<Kelvara_Android> start(rt::Stage& stage, const std::string& assetsDir) {
  // The host loads every library it finds; the source tree's serves otherwise.
  for (const std::string& dir : {assetsDir, std::string(KELVARA_SOURCE_ROOT) + "/assets"})
    if (!rt::assets::Library::hasClass("ui_map2") && !dir.empty())
      rt::assets::Library::load(dir + "/shell/shell.lib.json");
  auto root = rt::make<Kelvara_Android>();
  running() = root.get();
  stage.addChild(root);
  return root;
}

void release() {
  using namespace com::manager;
  if (WindowManager::exists()) {
    // The screens end for good, a running game with its host screen.
    WindowManager::I().oc.clear();
    if (rt::Ref<com::display::ui::UISubLevel> shown = WindowManager::I().current()) shown->destory();
  }
  if (BoxManager::exists()) BoxManager::I().oc.clear();
  WindowManager::destory();
  BoxManager::destory();
  EffectManager::destory();
  LoadUIManager::destory();
  com::game::utils::Process::I().reset();
  qrm::myTools::pools::ObjectPool::reset();
  qrm::myTools::debug::DebugText::I().reset();
  com::event::MyEventDispatcher::reset();
  VolumeManager::I().forgetAll();
  qrm::myTools::tool::SoundController::instance().forgetAll();
}

void stop() {
  if (rt::Ref<Kelvara_Android> r = running().lock())
    if (r->parent()) r->parent()->removeChild(r.get());
  running() = nullptr;
  using namespace com::manager;
  release();
  com::vo::GameVO::reset();
  DataEyeManager::reset();
  AdvertisementManager::reset();
  SaveLoadGameManager::reset();
  DelayClickManager::reset();
  ShareManager::reset();
  leaderboard::rankUI::RankManager::reset();
  promotion::spread::SpreadManager::reset();
  mobileTool::vo::AppVO::reset();
  com::GameConst::DEBUG_MODE = false;
  com::GameConst::setDIR_ROOT("lib2/");
}

}  // namespace shell
