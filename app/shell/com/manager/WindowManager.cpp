/*
 * Moves the app from one screen to the next, one change at a time. A bus request records the
 * current screen's class, hides that screen and loads the new one; the load then ends in the
 * success callback or in failed(). changing_ stays set from showUI() until done() or failed(), and
 * requests arriving meanwhile are ignored. previous_ keeps the old screen alive for that time, and
 * stackBefore_ holds the stack to return to if the change fails.
 */
#include "shell/com/manager/WindowManager.h"

#include <memory>

#include "rt/core/Singletons.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"
#include "shell/com/display/map/UIMapBase.h"
#include "shell/com/display/ui/UISubLevel.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/event/vo/ShowUIEventVO.h"
#include "shell/com/manager/AdvertisementManager.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/com/manager/LoadUIManager.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"
#include "shell/qrm/myTools/tool/SoundController.h"
#include "shell/qrm/myTools/ui/UIUtil.h"

namespace shell::com::manager {

using event::MyEvent;
using event::MyEventDispatcher;

namespace {
std::unique_ptr<WindowManager>& slot() {
  static std::unique_ptr<WindowManager> s;
  return s;
}
// These are event names on the stage, so they must match the dispatched strings exactly.
constexpr const char* GAME_PAUSE = "主动暂停游戏";
constexpr const char* GAME_CLOSE = "主动关闭游戏";
}  // namespace

WindowManager& WindowManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<WindowManager>(new WindowManager()); }, &WindowManager::destory, 0);
}

// Looks at the holder directly, since I() would create the instance.
bool WindowManager::exists() { return slot() != nullptr; }

void WindowManager::destory() { slot().reset(); }

WindowManager::WindowManager() {
  auto& bus = MyEventDispatcher::I();
  bus.addEventListener(MyEvent::SHOW_MUST_UI, this, &WindowManager::onShowMust);
  bus.addEventListener(MyEvent::NEXT_UI, this, &WindowManager::onNext);
  bus.addEventListener(MyEvent::PREV_UI, this, &WindowManager::onPrev);
  bus.addEventListener(MyEvent::ADS_INITED, this, &WindowManager::onAdsInited);
  rt::Stage* st = mobileTool::vo::AppVO::STAGE;
  if (!st && rt::Runtime::exists()) st = &rt::Runtime::current().stage();
  // The stage is remembered so that the destructor removes the listeners from the one that got
  // them, even if AppVO::STAGE has changed by then.
  stage_ = st;
  if (st) {
    st->addEventListener(GAME_PAUSE, this, &WindowManager::onGamePause);
    st->addEventListener(GAME_CLOSE, this, &WindowManager::onGameClose);
  }
}

WindowManager::~WindowManager() {
  auto& bus = MyEventDispatcher::I();
  bus.removeEventListener(MyEvent::SHOW_MUST_UI, this, &WindowManager::onShowMust);
  bus.removeEventListener(MyEvent::NEXT_UI, this, &WindowManager::onNext);
  bus.removeEventListener(MyEvent::PREV_UI, this, &WindowManager::onPrev);
  bus.removeEventListener(MyEvent::ADS_INITED, this, &WindowManager::onAdsInited);
  if (rt::Stage* st = stage_.get()) {
    st->removeEventListener(GAME_PAUSE, this, &WindowManager::onGamePause);
    st->removeEventListener(GAME_CLOSE, this, &WindowManager::onGameClose);
  }
}

display::ui::UISubLevel* WindowManager::current() const {
  rt::DisplayObjectContainer* c = content.get();
  if (!c || c->numChildren() == 0) return nullptr;
  return dynamic_cast<display::ui::UISubLevel*>(c->getChildAt(0));
}

void WindowManager::onShowMust(MyEvent& e) { request(e.data, 0); }
void WindowManager::onNext(MyEvent& e) { request(e.data, 1); }

void WindowManager::request(const rt::Value& data, int showType) {
  if (changing_) return;
  auto* vo = data.as<event::vo::ShowUIEventVO>();
  if (!vo || !vo->uiClass) return;
  display::ui::UISubLevel* cur = current();
  // A request for the screen already showing is ignored, so it neither reloads nor lands on its
  // own stack.
  if (cur && vo->uiClass->isInstance(cur)) return;
  // The copy is taken before the push so that failed() can undo it. With stack [A] and B showing,
  // a request for C saves [A] and makes the stack [A, B].
  stackBefore_ = stack_;
  if (cur) {
    const Class* exact = Class::classOf(cur);
    // A screen without a registered class is not pushed, so going back passes over it.
    if (exact) stack_.push_back(exact);
  }
  leaveCurrent();
  showUI(*vo->uiClass, showType, vo->data);
}

// Going back does not push the screen being left. With stack [A, B] and C showing, B is shown and
// [A] remains. No data is passed, so setData() is not called on the returning screen.
void WindowManager::onPrev(MyEvent&) {
  if (changing_ || stack_.empty()) return;
  stackBefore_ = stack_;
  leaveCurrent();
  const Class* c = stack_.back();
  stack_.pop_back();
  showUI(*c, -1);
}

void WindowManager::leaveCurrent() {
  if (display::ui::UISubLevel* cur = current()) {
    previous_ = cur;
    cur->hide();
  }
}

void WindowManager::showUI(const Class& cls, int showType, const rt::Value& data) {
  // Set before the tool bar event goes out, so that a request made by one of its listeners is
  // dropped. The callbacks keep only a pointer to cls, which must outlive the load, but their own
  // copy of data.
  changing_ = true;
  MyEventDispatcher::I().send(MyEvent::UPDATE_TOOL_BAR, rt::Value(const_cast<Class*>(&cls)));
  const Class* c = &cls;
  LoadUIManager::I().showUI(
      cls,
      [this, c, showType, data](const rt::Value&) {
        auto screen = rt::cast<display::ui::UISubLevel>(oc.getObject(*c));
        rt::DisplayObjectContainer* layer = content.get();
        if (!screen || !layer) return failed(*c);
        layer->addChild(screen);
        // This must come before show(), whose callback runs done() and empties previous_.
        if (previous_) previous_->doHide(showType);
        screen->show(showType, [this] { done(); });
        if (showType != 0) qrm::myTools::tool::SoundController::instance().play("change_page");
        if (data.isSet()) screen->setData(data);
        bannerRule();
      },
      [this, c](const rt::Value&) { failed(*c); });
}

void WindowManager::done() {
  changing_ = false;
  // The old screen moves to a local first: changing_ is already false, so a request made during
  // dispose() may fill previous_ again.
  rt::Ref<display::ui::UISubLevel> p = std::move(previous_);
  previous_.reset();
  if (p) p->dispose();
}

// A class that cannot be shown: the previous screen stays and takes input
// again, the stack is as before, and later requests still work.
void WindowManager::failed(const Class& cls) {
  qrm::myTools::debug::DebugText::I().print("界面切换失败：" + cls.name());
  changing_ = false;
  stack_ = stackBefore_;
  if (rt::Ref<display::ui::UISubLevel> p = std::move(previous_)) qrm::myTools::ui::UIUtil::open(p.get());
  previous_.reset();
}

void WindowManager::bannerRule() {
  display::ui::UISubLevel* cur = current();
  auto& ads = AdvertisementManager::I();
  if (cur && dynamic_cast<display::map::UIMapBase*>(cur)) ads.showBanner(100, true);
  else ads.hideBanner();
}

// A screen may already be up when the advertisements become ready, so the banner is decided again.
void WindowManager::onAdsInited(MyEvent&) { bannerRule(); }

void WindowManager::onGamePause(rt::Event&) {
  AdvertisementManager::I().showInterstitial(DataEyeManager::I().showAdPerWhenPause);
}

void WindowManager::onGameClose(rt::Event&) {
  AdvertisementManager::I().showInterstitial(DataEyeManager::I().showAdPerWhenBack);
}

}  // namespace shell::com::manager
