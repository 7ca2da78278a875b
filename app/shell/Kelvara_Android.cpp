/*
 * Runs the app's start-up as a chain of callbacks, with state_ naming the step reached. Being
 * added to the stage starts the configuration load; init() then builds the layers and waits on the
 * event bus for START_APP. That event starts the resource load, and a 3000 ms pause after it leads
 * to afterDelay(), which starts the online services and asks for the first screen. A failed
 * resource load ends the chain in "stopped". The load and timer callbacks hold the root weakly, so
 * one that arrives after its end does nothing.
 */
#include "shell/Kelvara_Android.h"

#include "framework/ImportLib.h"
#include "leaderboard/rankUI/RankManager.h"
#include "promotion/spread/SpreadManager.h"
#include "rt/display/Stage.h"
#include "rt/native/Device.h"
#include "rt/time/Runtime.h"
#include "shell/Start.h"
#include "shell/com/GameConst.h"
#include "shell/com/KvaLib.h"
#include "shell/com/display/AppStartMovie.h"
#include "shell/com/display/effect/EffectTips.h"
#include "shell/com/display/map/UIMap2.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/event/vo/ShowEffectEventVO.h"
#include "shell/com/event/vo/ShowUIEventVO.h"
#include "shell/com/game/utils/Process.h"
#include "shell/com/manager/AdvertisementManager.h"
#include "shell/com/manager/BoxManager.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/com/manager/EffectManager.h"
#include "shell/com/manager/LoadConfigManager.h"
#include "shell/com/manager/LoadResourceManager.h"
#include "shell/com/manager/WindowManager.h"
#include "shell/com/util/LangUtil.h"
#include "shell/com/vo/GameVO.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"
#include "shell/qrm/myTools/ui/UIUtil.h"

namespace shell {

using namespace com;
using event::MyEvent;
using event::MyEventDispatcher;
using mobileTool::vo::AppVO;
using qrm::myTools::pools::Class;

Kelvara_Android::Kelvara_Android() {
  holder_ = rt::make<rt::Sprite>();
  holder_->setName("layers");
  insertChildSilently(holder_, 0);  // no Ref to a root under construction
  KvaLib();
  framework::ImportLib();
  addEventListener(rt::Event::ADDED_TO_STAGE, this, &Kelvara_Android::onAddedToStage);
}

// The root ends with the stage, at the end of the app: nothing the shell's
// singletons hold may outlive the runtime.
Kelvara_Android::~Kelvara_Android() {
  // delay_ is non-zero only while the timer is pending, and the runtime may already be gone here.
  if (delay_ && rt::Runtime::exists()) rt::clearTimeout(delay_);
  // Only the root that AppVO points to tears the shell down; the end of another instance leaves
  // the shared state alone.
  if (AppVO::ROOT == this) {
    AppVO::ROOT = nullptr;
    AppVO::STAGE = nullptr;
    shell::release();  // not Object::release
  }
}

void Kelvara_Android::onAddedToStage(rt::Event&) {
  // Heard once: being added to a stage again must not start the chain a second time.
  removeEventListener(rt::Event::ADDED_TO_STAGE, this, &Kelvara_Android::onAddedToStage);
  rt::Stage* st = stage();
  st->setAlign("TL");
  st->setScaleMode(rt::StageScaleMode::NoScale);
  st->setColor(0x000000);
  AppVO::ROOT = this;
  AppVO::STAGE = st;
  manager::DataEyeManager::I().init(GameConst::DATA_EYE_KEY());
  state_ = "config";
  rt::Weak<Kelvara_Android> w(this);
  manager::LoadConfigManager([w] {
    if (rt::Ref<Kelvara_Android> self = w.lock()) self->init();
  });
}

void Kelvara_Android::init(const std::string& jobPath) {
  rt::Stage* st = stage();
  // The configuration may arrive when the root is no longer on a stage.
  if (!st) return;
  // Each axis is scaled on its own, so the design area fills the stage whatever its proportions.
  // The conversion to double keeps the fraction: a stage half as wide as STAGE_WIDTH gives 0.5.
  setScaleX(st->stageWidth() / double(AppVO::STAGE_WIDTH));
  setScaleY(st->stageHeight() / double(AppVO::STAGE_HEIGHT));
  AppVO::ROOT = this;
  AppVO::STAGE = st;
  // Reads the value it replaces, so running init() twice with a non-empty jobPath would put the
  // path in front twice.
  GameConst::setDIR_ROOT(jobPath + GameConst::DIR_ROOT());
  auto& bus = MyEventDispatcher::I();
  bus.addEventListener(MyEvent::STAGE_SCREEN_INIT, this, &Kelvara_Android::onScreenInit);
  bus.addEventListener(MyEvent::START_APP, this, &Kelvara_Android::onStartApp);
  if (GameConst::DEBUG_MODE) {
    debug_ = rt::make<rt::Sprite>();
    debug_->setName("debugLayer");
    // holder_ was inserted at index 0, so the debug layer lies above it and the layers inside it.
    addChild(debug_);
    qrm::myTools::debug::DebugText::I().create(debug_.get(), 1.5);
  }
  // Listed from back to front, as a later child is drawn over an earlier one; each black layer
  // sits directly under the layer it belongs to. The indexes are used below, so a change of order
  // must be made there too.
  const char* names[5] = {"screenLayer", "boxBlackLayer", "boxLayer", "effectBlackLayer", "effectLayer"};
  rt::Ref<rt::Sprite> layers[5];
  for (int i = 0; i < 5; ++i) {
    layers[i] = rt::make<rt::Sprite>();
    layers[i]->setName(names[i]);
    holder_->addChild(layers[i]);
  }
  qrm::myTools::ui::UIUtil::close(layers[4].get());
  // The managers get plain pointers; it is holder_ that keeps the layers alive once the local
  // array is gone.
  manager::WindowManager::I().setContent(layers[0].get());
  manager::BoxManager::I().blackLayer = layers[1].get();
  manager::BoxManager::I().container = layers[2].get();
  manager::EffectManager::I().blackLayer = layers[3].get();
  manager::EffectManager::I().container = layers[4].get();
  state_ = "layers";
  if (AppVO::ANDROID()) keyboard_ = rt::make<manager::KeyboardManager>(st);
  if (rt::native::Device::supportsOrientationChange())
    screen_ = rt::make<manager::ScreenManager>(st, layers[0].get(), this);
}

void Kelvara_Android::onScreenInit(MyEvent&) {
  MyEventDispatcher::I().removeEventListener(MyEvent::STAGE_SCREEN_INIT, this, &Kelvara_Android::onScreenInit);
  if (rt::Stage* st = stage()) AppVO::initScreen(st->stageWidth(), st->stageHeight());
}

void Kelvara_Android::onStartApp(MyEvent& e) {
  // Removed at once, so a repeated START_APP cannot start a second load.
  MyEventDispatcher::I().removeEventListener(MyEvent::START_APP, this, &Kelvara_Android::onStartApp);
  // Kept until afterDelay(), so the start movie stays through the load and the pause.
  movie_ = e.data.ref<display::AppStartMovie>();
  state_ = "loading";
  rt::Weak<Kelvara_Android> w(this);
  manager::LoadResourceManager(
      [w] {
        if (rt::Ref<Kelvara_Android> self = w.lock()) self->onLoaded();
      },
      0,
      [w] {
        if (rt::Ref<Kelvara_Android> self = w.lock()) self->onLoadFailed();
      });
}

void Kelvara_Android::onLoaded() {
  state_ = "waiting";
  game::utils::Process::I().start();
  rt::Weak<Kelvara_Android> w(this);
  // The id is kept so that the destructor can cancel the pause.
  delay_ = rt::setTimeout(
      [w] {
        if (rt::Ref<Kelvara_Android> self = w.lock()) self->afterDelay();
      },
      3000);
}

// Start-up cannot go on without the catalogue; the child is told so, and the
// back key still ends the app.
void Kelvara_Android::onLoadFailed() {
  // No timer is set on this path, so afterDelay() does not run and movie_ is kept.
  state_ = "stopped";
  MyEventDispatcher::I().send(
      MyEvent::SHOW_EFFECT,
      rt::make<event::vo::ShowEffectEventVO>(&Class::of<display::effect::EffectTips>(), AppVO::CENTER_POINT(), false,
                                             nullptr, 3, util::LangUtil::TIPS_LOAD_DATA_FAIL));
}

void Kelvara_Android::afterDelay() {
  // The timer has fired; a stale id would make the destructor clear it again.
  delay_ = 0;
  if (movie_) {
    // Moved to a local first, so movie_ is already empty while destory() runs.
    rt::Ref<display::AppStartMovie> m = std::move(movie_);
    movie_.reset();
    m->destory();
  }
  auto& params = manager::DataEyeManager::I();
  // Comes before the parameters are read below.
  params.configParamsUpdateSuccess();
  manager::AdvertisementManager::I().init();
  // Without a list the promotion module is not started from here, and no counter file is read.
  if (!params.spread.empty() && params.spread != "null")
    promotion::spread::SpreadManager::I().init(stage(), nullptr, params.spread, params.spreadCountPerDay);
  if (params.useRank) {
    auto& rank = leaderboard::rankUI::RankManager::I();
    rank.init(stage(), nullptr, GameConst::RANK_GAME_ID);
    auto& list = vo::GameVO::I().playList;
    // A game type without a play list registers no ranks; otherwise each play is registered under
    // its id and name.
    if (auto t = list.find(vo::GameVO::I().curGameType); t != list.end())
      for (auto& [id, play] : t->second) rank.registerRank(id, play->name, false, "", "");
  }
  // Set before the event, so whatever handles it finds the start-up finished.
  state_ = "running";
  MyEventDispatcher::I().send(MyEvent::SHOW_MUST_UI,
                              rt::make<event::vo::ShowUIEventVO>(&Class::of<display::map::UIMap2>()));
}

}  // namespace shell
