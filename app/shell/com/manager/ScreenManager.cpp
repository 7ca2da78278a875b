/*
 * Follows the app's life cycle, brings up the full-screen display and filters device rotations.
 * Construction registers the listeners and starts a one-second timer; its fullScreen() call sets
 * the display state and, on the first start, announces STAGE_SCREEN_INIT, scales the root and
 * leads to START_APP, directly in debug mode or through the start movie. onLife() keeps volume and
 * DataEyeManager in step with activation, and onOrientation() cancels rotations that do not suit
 * the app's layout.
 */
#include "shell/com/manager/ScreenManager.h"

#include "rt/native/Device.h"
#include "rt/native/NativeApplication.h"
#include "rt/native/OrientationEvent.h"
#include "shell/com/GameConst.h"
#include "shell/com/display/AppStartMovie.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/com/manager/VolumeManager.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"
#include "shell/qrm/myTools/util/MyMaths.h"

namespace shell::com::manager {

using event::MyEvent;
using event::MyEventDispatcher;
using mobileTool::vo::AppVO;
using qrm::myTools::debug::DebugText;
using rt::native::OrientationEvent;

// Stage, layer and root are held without ownership and looked up again at each use, so each may be
// null or gone by then. The app-level listeners are added even when there is no stage.
ScreenManager::ScreenManager(rt::Stage* stage, rt::DisplayObjectContainer* uiLayer, rt::DisplayObject* root)
    : stage_(stage), uiLayer_(uiLayer), root_(root) {
  auto& app = rt::native::NativeApplication::instance();
  app.addEventListener(rt::Event::ACTIVATE, this, &ScreenManager::onLife);
  app.addEventListener(rt::Event::DEACTIVATE, this, &ScreenManager::onLife);
  app.addEventListener(rt::Event::EXITING, this, &ScreenManager::onLife);
  if (stage) {
    stage->addEventListener(rt::Event::ACTIVATE, this, &ScreenManager::onLife);
    stage->addEventListener(rt::Event::DEACTIVATE, this, &ScreenManager::onLife);
    stage->addEventListener(OrientationEvent::ORIENTATION_CHANGING, this, &ScreenManager::onOrientation);
    stage->addEventListener(OrientationEvent::ORIENTATION_CHANGE, this, &ScreenManager::onOrientation);
  }
  rt::Weak<ScreenManager> w(this);
  timer_ = rt::setTimeout(
      [w] {
        // The weak reference lets the timer fire harmlessly after the manager has gone, without
        // keeping it alive.
        if (rt::Ref<ScreenManager> self = w.lock()) self->fullScreen();
      },
      1000);
  DebugText::I().print("激活窗口");
}

ScreenManager::~ScreenManager() {
  if (timer_) rt::clearTimeout(timer_);
  auto& app = rt::native::NativeApplication::instance();
  app.removeEventListener(rt::Event::ACTIVATE, this, &ScreenManager::onLife);
  app.removeEventListener(rt::Event::DEACTIVATE, this, &ScreenManager::onLife);
  app.removeEventListener(rt::Event::EXITING, this, &ScreenManager::onLife);
}

// App and stage both announce activation; only a change of state acts.
void ScreenManager::onLife(rt::Event& e) {
  const std::string& t = e.type();
  if (t == rt::Event::ACTIVATE) {
    // When app and stage both send ACTIVATE, the second finds active_ already true, so onResume()
    // runs once per change.
    if (active_) return;
    active_ = true;
    DataEyeManager::I().onResume();
    VolumeManager::setGlobalVolume(1);
  } else if (t == rt::Event::DEACTIVATE) {
    if (!active_) return;
    active_ = false;
    DataEyeManager::I().onPause();
    // Mutes all sound while the app is in the background; ACTIVATE sets the volume back to 1.
    VolumeManager::setGlobalVolume(0);
  } else if (t == rt::Event::EXITING) {
    // Exit is reported without looking at active_, so it goes out from the background as well.
    DataEyeManager::I().onKillProcessOrExit();
  }
}

void ScreenManager::fullScreen() {
  // The timer has fired, so the destructor has nothing left to cancel.
  timer_ = 0;
  rt::native::Device::setDisplayState(rt::StageDisplayState::FullScreenInteractive);
  rt::native::Device::setAspectRatio("landscape");
  // Display state and aspect ratio are set on every call; everything below happens only on the
  // first start.
  if (!firstStart_) return;
  firstStart_ = false;
  // Sent before the root is scaled and before START_APP, so start-up code can rely on that order.
  MyEventDispatcher::I().send(MyEvent::STAGE_SCREEN_INIT);
  rt::Stage* st = stage_.get();
  // Fits the fixed STAGE_WIDTH by STAGE_HEIGHT design area to the real full-screen size; skipped
  // when root or stage is gone.
  if (rt::DisplayObject* root = root_.get(); root && st)
    qrm::myTools::util::MyMaths::autoFixSize(root, st->fullScreenWidth(), st->fullScreenHeight(), AppVO::STAGE_WIDTH,
                                             AppVO::STAGE_HEIGHT, 0, 0, true);
  // Debug mode skips the movie, so this START_APP carries no value.
  if (GameConst::DEBUG_MODE) {
    MyEventDispatcher::I().send(MyEvent::START_APP);
    return;
  }
  auto movie = qrm::myTools::pools::create<display::AppStartMovie>();
  rt::Point c = AppVO::CENTER_POINT();
  movie->setPoint(c.x, c.y);
  movie->autoSize(AppVO::STAGE_WIDTH, AppVO::STAGE_HEIGHT);
  if (auto* layer = uiLayer_.get()) layer->addChild(movie);
  movie->run([](display::AppStartMovie* m) {
    // Here START_APP carries the movie object, so its listeners must cope with both an object and
    // no value.
    MyEventDispatcher::I().send(MyEvent::START_APP, rt::Value(static_cast<rt::Object*>(m)));
  });
}

// In landscape "rotatedLeft" and "rotatedRight" pass while "default", "upsideDown" and "unknown"
// are refused; otherwise only the two rotated ones are refused.
bool ScreenManager::refuses(const std::string& after) {
  if (AppVO::LANDSCAPE) return after == "upsideDown" || after == "unknown" || after == "default";
  return after == "rotatedLeft" || after == "rotatedRight";
}

// Serves both the changing and the changed event; each is logged with the stage size at that
// moment, then checked against refuses().
void ScreenManager::onOrientation(rt::Event& e) {
  auto* o = dynamic_cast<OrientationEvent*>(&e);
  if (!o) return;
  auto& d = DebugText::I();
  d.printLine();
  d.print(e.type());
  d.print("屏幕旋转：", o->beforeOrientation(), " -> ", o->afterOrientation());
  if (rt::Stage* st = stage_.get()) d.print("屏幕大小：", st->stageWidth(), " : ", st->stageHeight());
  if (refuses(o->afterOrientation())) e.preventDefault();
}

}  // namespace shell::com::manager
