/*
 * Runs the play as a loop over step: layout() sets out clouds and bridges, drags arrive as bus
 * events, and drop() links clouds to bridges until none is empty. Then dragging is shut, the
 * recording plays, and startWalk() sends dudu off with the index of the first wrong word. END_RUN
 * scores and moves step on, while END_DROP scores and lays the same step out again. A cloud and
 * its bridge point at each other, so both links must change together; cloudList and bridgeList
 * keep the pieces alive.
 */
#include "games/plinket/SceneGame.h"

#include <algorithm>

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "framework/vo/AppVO.h"
#include "games/plinket/GameSingleton.h"
#include "games/plinket/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"

namespace games::plinket {

using framework::display::ui::HP;
using framework::display::ui::Skin;
using framework::event::GameEvent;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::utils::MyMaths;
using framework::vo::AppVO;
using wordkit::SoundPlayer;

void SceneGame::build() {
  UISceneBase::build();  // canClick opens, the listeners are registered
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->reset();
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->spacing = 23;
  uiScore->setScore(0);
  hp = framework::utils::create<HP>(Skin(child<rt::DisplayObject>("hp")));
  radishs1 = framework::utils::create<HP>(Skin(child<rt::DisplayObject>("radishs1")));
  radishs2 = framework::utils::create<HP>(Skin(child<rt::DisplayObject>("radishs2")));
  // radishs1 starts empty and radishs2 full because onEndRun() moves them in opposite ways: a walk
  // to the right takes one from radishs2, a walk to the left adds one to radishs1 and hp.
  hp->setValue(0);
  radishs1->setValue(0);
  radishs2->setValue(radishs2->maxHp());
  dudu = framework::utils::create<Dudu>(Skin(child<rt::DisplayObject>("dudu")), 160, 900);
  rangeCloud = GameManager::getBoundsByClip(child<rt::DisplayObject>("rangeCloud"));
  rangeBridge = GameManager::getBoundsByClip(child<rt::DisplayObject>("rangeBridge"));
  // A unit of 6 sentences plays 6, one of 25 plays 10.
  sentences = std::min(MAX_SENTENCES, static_cast<int>(g->wordList.size()));
  step = 1;
  // The base build has opened the gate, so it is shut again here until the ready start calls back.
  // The layout() that follows leaves it shut because first_ is still true.
  GameManager::I()->canClick = false;
  layout();
  GameController::I()->readyStart(guard(this, [] { GameManager::I()->canClick = true; }));
  GameManager::I()->startBGSound("plk.s_bg");
}

rt::DisplayObjectContainer* SceneGame::containerCloud() const {
  return child<rt::DisplayObjectContainer>("containerCloud");
}

rt::DisplayObjectContainer* SceneGame::containerBridge() const {
  return child<rt::DisplayObjectContainer>("containerBridge");
}

void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameSingleton::START_DRAG_CLOUD, &SceneGame::onStartDrag);
  addListener(GameSingleton::STOP_DRAG_CLOUD, &SceneGame::onStopDrag);
  addListener(GameSingleton::END_RUN, &SceneGame::onEndRun);
  addListener(GameSingleton::END_DROP, &SceneGame::onEndDrop);
}

// step counts from 1, the list from 0. A step past the end, or an empty list, gives null, which
// the callers check for.
rt::Ref<wordkit::sentence::WordVO> SceneGame::sentence() const {
  const auto& list = GameSingleton::I()->wordList;
  auto i = static_cast<std::size_t>(step - 1);
  return i < list.size() ? list[i] : nullptr;
}

// The lists are emptied before the first dispose(), so code reached from there can't find a piece
// that is already being put away.
void SceneGame::clearPieces() {
  std::vector<rt::Ref<Cloud>> clouds = std::move(cloudList);
  std::vector<rt::Ref<Bridge>> bridges = std::move(bridgeList);
  cloudList.clear();
  bridgeList.clear();
  for (auto& c : clouds) c->dispose();
  for (auto& b : bridges) b->dispose();
}

void SceneGame::layout() {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->canDrag = true;
  clearPieces();
  rt::Ref<wordkit::sentence::WordVO> vo = sentence();
  if (vo && !vo->wordList.empty()) {
    const std::vector<std::string>& words = vo->wordList;
    auto n = static_cast<int>(words.size());
    // n pieces split the width into n + 1 gaps, cut to whole units, which keeps them off both
    // edges: a width of 700 with 6 words gives a gap of 100 and pieces at 100 to 600 from the
    // left. The empty-list check above keeps n from being 0.
    double s1 = static_cast<int>(rangeCloud.width() / (n + 1));
    double s2 = static_cast<int>(rangeBridge.width() / (n + 1));
    // More words make smaller pieces: 5 words give 0.7, 7 give 0.5.
    double scale = 3.5 / n;
    // Clouds take the shuffled words, but bridges get none: a bridge's index in bridgeList is what
    // ties it to a word of the sentence.
    std::vector<std::string> order = MyMaths::randomAry(words);
    for (int i = 0; i < n; ++i) {
      rt::Ref<Cloud> c = g->getClound();
      c->setX(rangeCloud.bLeft + (i + 1) * s1);
      c->setY(MyMaths::getRandom(rangeCloud.bUp, rangeCloud.bDown, true));
      c->setScaleX(scale);
      c->setScaleY(scale);
      c->init(order[static_cast<std::size_t>(i)]);
      containerCloud()->addChild(c->content);
      cloudList.push_back(c);
      rt::Ref<Bridge> b = g->getBridge();
      b->setX(rangeBridge.bLeft + (i + 1) * s2);
      b->setY(rangeBridge.bUp);
      b->setScaleX(scale);
      b->setScaleY(scale);
      b->init();
      containerBridge()->addChild(b->content);
      bridgeList.push_back(b);
    }
  }
  dudu->reset(isLeft2Right());
  // Later layouts follow a walk or a fall and open input themselves; the first leaves that to the
  // ready start.
  if (!first_) GameManager::I()->canClick = true;
  first_ = false;
}

// Brings the picked-up cloud in front of the others. The parent check keeps setChildIndex() to a
// cloud that is still a child of this container.
void SceneGame::onStartDrag(GameEvent& e) {
  auto* c = e.data.as<Cloud>();
  auto* box = containerCloud();
  if (c && c->content->parent() == box) box->setChildIndex(c->content.get(), box->numChildren() - 1);
}

void SceneGame::onStopDrag(GameEvent& e) {
  if (rt::Ref<Cloud> c = e.data.ref<Cloud>()) drop(c);
}

// Just the nearest bridge is tried: a cloud that touches another bridge but not that one counts as
// a miss and goes home.
void SceneGame::drop(const rt::Ref<Cloud>& cloud) {
  rt::Ref<Bridge> b = GameManager::getMinDistanceItem(cloud->position(), bridgeList, NEAR);
  if (!b || !cloud->hitTestObject(b.get())) {
    GameManager::I()->startSound("plk.s_out");
    // The old bridge must let go of the cloud too, or allFilled() would still count it as taken.
    if (rt::Ref<Bridge> from = cloud->bridge.lock()) from->cloud = nullptr;
    cloud->bridge = nullptr;
    cloud->goBack();
    return;
  }
  GameManager::I()->startSound("plk.s_hit");
  rt::Ref<Cloud> other = b->cloud.lock();
  // Put back on its own bridge, the cloud just snaps into place. Without this early return it
  // would be treated below as the occupant to throw out.
  if (other == cloud) {
    cloud->setPosition(b->position());
    return;
  }
  // The cloud that was here loses its link before it goes home; otherwise its next drop would
  // clear a bridge that by then belongs to the new cloud.
  if (other) {
    other->bridge = nullptr;
    other->goBack();
  }
  if (rt::Ref<Bridge> from = cloud->bridge.lock()) from->cloud = nullptr;
  cloud->bridge = b;
  b->cloud = cloud;
  cloud->setPosition(b->position());
  if (!allFilled()) return;
  // No cloud may move from here on, since the walk judges the words as they lie when the recording
  // ends. layout() allows dragging again.
  GameSingleton::I()->canDrag = false;
  rt::Ref<wordkit::sentence::WordVO> vo = sentence();
  SoundPlayer::I()->play(vo ? vo->soundUrl : std::string(), guard(this, [this] { startWalk(); }));
}

// The empty check is needed because all_of is true for an empty range.
bool SceneGame::allFilled() const {
  return !bridgeList.empty() &&
         std::all_of(bridgeList.begin(), bridgeList.end(), [](const rt::Ref<Bridge>& b) { return b->cloud.get(); });
}

// An empty bridge still adds an entry, so index i of the result stays bridge i.
std::vector<std::string> SceneGame::placedWords() const {
  std::vector<std::string> out;
  for (auto& b : bridgeList) {
    rt::Ref<Cloud> c = b->cloud.lock();
    out.push_back(c ? c->word() : std::string());
  }
  return out;
}

int SceneGame::wrongIndex(const std::vector<std::string>& placed, const std::vector<std::string>& words,
                          bool isLeft2Right) {
  auto n = static_cast<int>(std::max(placed.size(), words.size()));
  auto wrong = [&](int i) {
    auto k = static_cast<std::size_t>(i);
    return k >= placed.size() || k >= words.size() || placed[k] != words[k];
  };
  if (isLeft2Right) {
    for (int i = 0; i < n; ++i)
      if (wrong(i)) return i;
  } else {
    for (int i = n - 1; i >= 0; --i)
      if (wrong(i)) return i;
  }
  return -1;
}

void SceneGame::startWalk() {
  rt::Ref<wordkit::sentence::WordVO> vo = sentence();
  int wrong = wrongIndex(placedWords(), vo ? vo->wordList : std::vector<std::string>(), isLeft2Right());
  // The index counts from the left for both directions, as bridgeList does.
  dudu->run(bridgeList, wrong);
}

// The total stops at 0 but the effect shows the full change: at 30 points, a d of -50 leaves 0 and
// shows -50.
void SceneGame::addScore(int d) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->gameScore = std::max(0, g->gameScore + d);
  uiScore->setScore(g->gameScore, 0, true, 1);
  GameController::I()->showScoreEffect(content.get(), d, AppVO::CENTER_POINT());
}

// Longer sentences pay more, as the count is per word. The sentence is read before step moves on,
// or the points would be worked out from the next one.
void SceneGame::onEndRun(GameEvent& e) {
  // Keeps the scene alive until the handler returns, whatever the calls below release.
  rt::Ref<SceneGame> self(this);
  bool leftToRight = e.data.toBool();
  rt::Ref<wordkit::sentence::WordVO> vo = sentence();
  int n = vo ? static_cast<int>(vo->wordList.size()) : 0;
  addScore(GameSingleton::addScoreCount * n);
  if (leftToRight) {
    GameManager::I()->startSound("plk.s_stand");
    radishs2->setValue(radishs2->value() - 1);
  } else {
    GameManager::I()->startSound("plk.s_right");
    radishs1->setValue(radishs1->value() + 1);
    hp->setValue(hp->value() + 1);
  }
  GameManager::I()->canClick = false;
  // Moving step by one also flips isLeft2Right(), so dudu crosses the other way next time. With 10
  // sentences, step 11 ends the game; until then layout() runs after the delay and opens input.
  ++step;
  if (step > sentences) {
    startDelay(3000, [] {
      GameSingleton::I()->win = true;
      GameController::I()->showScene<SceneEnd>();
    });
  } else {
    startDelay(2000, [this] { layout(); });
  }
}

// step stays as it is, so the same sentence returns in a new shuffle, walked from the same side.
void SceneGame::onEndDrop(GameEvent&) {
  rt::Ref<SceneGame> self(this);
  rt::Ref<wordkit::sentence::WordVO> vo = sentence();
  int n = vo ? static_cast<int>(vo->wordList.size()) : 0;
  addScore(GameSingleton::subScoreCount * n);
  layout();
}

void SceneGame::pauseGame() {
  dudu->setPause(true);
  // Asking exists() first skips the sound when there is no player yet.
  if (SoundPlayer::exists()) SoundPlayer::I()->pause();
}

void SceneGame::resumeGame() {
  dudu->setPause(false);
  if (SoundPlayer::exists()) SoundPlayer::I()->resume();
}

// The scene's own parts go before the base teardown, and a repeated call stops at the destored
// check.
void SceneGame::destory() {
  if (destored) return;
  rt::Ref<SceneGame> self(this);
  GameManager::I()->stopSound("plk.s_bg");
  dudu->destory();
  clearPieces();
  hp->destory();
  radishs1->destory();
  radishs2->destory();
  uiScore->destory();
  SoundPlayer::destory();
  UISceneBase::destory();
}

}  // namespace games::plinket
