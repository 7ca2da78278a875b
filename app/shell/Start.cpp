#include "shell/Start.h"

#include "rt/assets/Library.h"
#include "rt/core/Singletons.h"
#include "shell/Kelvara_Android.h"
#include "shell/com/GameConst.h"
#include "shell/com/display/ui/UISubLevel.h"
#include "shell/com/manager/BoxManager.h"
#include "shell/com/manager/WindowManager.h"
#include "shell/mobileTool/vo/AppVO.h"

namespace shell {

namespace {
rt::Weak<Kelvara_Android>& running() {
  static rt::Weak<Kelvara_Android> r;
  return r;
}
}  // namespace

rt::Ref<Kelvara_Android> start(rt::Stage& stage, const std::string& assetsDir) {
  // The host loads every library it finds; a test may hand the folder instead.
  if (!rt::assets::Library::hasClass("ui_map2") && !assetsDir.empty())
    rt::assets::Library::load(assetsDir + "/shell/shell.lib.json");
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
  // Then every singleton the app made, newest first.
  rt::singletons::endScope(0);
}

void stop() {
  if (rt::Ref<Kelvara_Android> r = running().lock())
    if (r->parent()) r->parent()->removeChild(r.get());
  running() = nullptr;
  release();
  mobileTool::vo::AppVO::reset();
  com::GameConst::DEBUG_MODE = false;
  com::GameConst::setDIR_ROOT("lib2/");
}

}  // namespace shell
