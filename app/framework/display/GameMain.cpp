/*
 * Builds the game's layer stack and runs its life from stage entry to teardown. Reaching the stage
 * creates gameLayer and publishes the root and stage in AppVO; init() then hands one layer after
 * another to the manager singletons and ends in startGame(), which starts the Process ticker. When
 * AppVO::LOADED() is true, init() is left to an outside caller. The constructor, stage entry,
 * init() and destroy() work under a Guard on scope_, so what they register ends when that scope
 * closes.
 */
#include "framework/display/GameMain.h"

#include "framework/ImportLib.h"
#include "framework/display/gameBox/GameBox.h"
#include "framework/manager/BoxManager.h"
#include "framework/manager/EffectManager.h"
#include "framework/manager/GameBoxManager.h"
#include "framework/manager/GameManager.h"
#include "framework/manager/LoadingManager.h"
#include "framework/manager/SceneManager.h"
#include "framework/utils/Process.h"
#include "framework/vo/AppVO.h"
#include "rt/display/Stage.h"

namespace framework::display {

using vo::AppVO;

GameMain::GameMain(std::string sound) : sound_(std::move(sound)), scope_(rt::scope::open()) {
  rt::scope::Guard g(scope_);
  added_ = addEventListener(rt::Event::ADDED_TO_STAGE, this, &GameMain::onAddedToStage);
}

GameMain::~GameMain() { rt::scope::close(scope_); }

void GameMain::onAddedToStage(rt::Event& e) {
  // Only the root's own arrival counts; an event targeted at another object is passed over.
  if (e.target() != this) return;
  removeEventListener(added_);
  rt::Ref<GameMain> self(this);
  rt::scope::Guard g(scope_);  // what the game makes from here on is the game's
  ImportLib lib;
  (void)lib;
  // Runs before startSound() so that a subclass's sounds are in place when sound_ is asked for.
  importSound();
  if (!sound_.empty()) manager::GameManager::I()->startSound(sound_);
  gameLayer = rt::make<rt::Sprite>();
  addChild(gameLayer);
  AppVO::ROOT = this;
  AppVO::STAGE = stage();
  if (!AppVO::LOADED()) init();
}

void GameMain::init(const std::string& jobPath, const std::string& quePath, const rt::Value&) {
  // Without gameLayer, so before the stage is reached, the call leaves inited_ false and a later
  // init() can still succeed.
  if (inited_ || destroyed_ || !gameLayer) return;
  inited_ = true;
  rt::Ref<GameMain> self(this);
  rt::scope::Guard g(scope_);
  AppVO::ROOT = this;
  AppVO::STAGE = stage();
  AppVO::JOB_PATH = jobPath;
  AppVO::QUE_PATH = quePath;
  AppVO::STAGE_WIDTH = 1024;
  AppVO::STAGE_HEIGHT = 768;

  // Call order is stacking order: each new layer is added above the ones before it.
  auto layer = [this] {
    auto l = rt::make<rt::Sprite>();
    gameLayer->addChild(l);
    return l;
  };
  manager::SceneManager::I()->content = layer();
  auto boxLayer = layer();
  auto gameBox = utils::create<gameBox::GameBox>();
  boxLayer->addChild(gameBox->content);
  manager::GameBoxManager::I()->content = boxLayer;
  manager::GameBoxManager::I()->gameBox = gameBox;
  auto boxDim = layer();
  auto boxes = layer();
  manager::BoxManager::I()->blackLayer = boxDim;
  manager::BoxManager::I()->container = boxes;
  auto effects = layer();
  // This layer lies above the boxes, so it must let the mouse through to them.
  effects->setMouseEnabled(false);
  effects->setMouseChildren(false);
  manager::EffectManager::I()->container = effects;
  auto loadingDim = layer();
  auto loading = layer();
  manager::LoadingManager::I()->blackLayer = loadingDim;
  manager::LoadingManager::I()->container = loading;

  startGame();
}

void GameMain::startGame() { utils::Process::I()->start(); }

void GameMain::destroy() {
  if (destroyed_) return;
  // Set before any teardown, so a destroy() reached from within it returns at once.
  destroyed_ = true;
  rt::Ref<GameMain> self(this);
  {
    rt::scope::Guard g(scope_);
    manager::GameManager::I()->destoryGame();
    dropSingletons();
  }
  // Closed last, since destoryGame() and dropSingletons() still work inside the scope.
  rt::scope::close(scope_);
}

}  // namespace framework::display
