/*
 * Runs the play from question to question. layoutQuestion() places the mosquitoes and
 * openQuestion() lets the child answer; a tap reaches onSelect(), which plays the recordings and
 * then calls rightStep() or wrongStep(). A right answer goes through the spray to sprayed(), which
 * lays out the next question or leads to the end scene. A wrong one sends the mosquito to the cow
 * and reopens the same question on its return. answerOpen_ admits one answer at a time, and
 * paused_ is passed on to actors created during a pause.
 */
#include "games/mizzard/SceneGame.h"

#include <algorithm>

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/mizzard/GameSingleton.h"
#include "games/mizzard/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"

namespace games::mizzard {

using framework::display::ui::Skin;
using framework::display::ui::UIScore;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::utils::MyMaths;
using wordkit::SoundPlayer;

namespace {
rt::Ref<UIScore> counter(rt::DisplayObjectContainer* holder, const char* digits) {
  auto s = rt::make<UIScore>(holder, std::string(digits));
  s->spacing = 23;
  s->setScore(0);
  return s;
}
}  // namespace

void SceneGame::build() {
  UISceneBase::build();  // canClick opens, the listeners are registered
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->gameScore = 0;
  g->win = false;
  total = g->questionCount();
  uiScore = counter(child<rt::DisplayObjectContainer>("score_mc"), "b_num1");
  rightScore = counter(child<rt::DisplayObjectContainer>("right_mc"), "b_num2");
  wrongScore = counter(child<rt::DisplayObjectContainer>("wrong_mc"), "b_num2");
  queBox = framework::utils::create<QueBox>(Skin(child<rt::DisplayObject>("queBox")));
  cow = framework::utils::create<Cow>(Skin(child<rt::DisplayObject>("cow")));
  // The skin's "p" children only mark positions: each is noted in places and then removed from the
  // stage.
  for (rt::DisplayObject* p : MyMaths::buildList(content.get(), "p")) {
    places.push_back({p->x(), p->y()});
    MyMaths::remove(p);
  }
  // Closes the clicks that the base build opened, so that no tap counts before openQuestion() runs
  // after the ready start.
  GameManager::I()->canClick = false;
  layoutQuestion();
  GameController::I()->readyStart(guard(this, [this] { openQuestion(); }));
  GameManager::I()->startBGSound("mzd.s_bg");
}

rt::DisplayObjectContainer* SceneGame::containerMosquito() const {
  return child<rt::DisplayObjectContainer>("containerMosquito");
}

rt::Point SceneGame::cowPosition() const {
  rt::DisplayObjectContainer* layer = containerMosquito();
  rt::DisplayObjectContainer* from = cow->parent();
  if (!from || from == layer) return cow->position();
  // The cow may hang in another container, so its position goes through global coordinates into
  // the layer in which the mosquitoes fly.
  return layer->globalToLocal(from->localToGlobal(cow->position()));
}

void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameSingleton::SELECT_MOSQUITO, &SceneGame::onSelect);
}

void SceneGame::clearMosquitoes() {
  // The member list is emptied before the first dispose(), so nothing called from there sees
  // mosquitoes already on their way to the pool.
  std::vector<rt::Ref<Mosquito>> old = std::move(mosquitoes);
  mosquitoes.clear();
  for (auto& m : old) m->dispose();
}

void SceneGame::layoutQuestion() {
  clearMosquitoes();
  rt::Ref<GameSingleton> g = GameSingleton::I();
  std::vector<rt::Ref<wordkit::word::WordVO>> ques = g->getQues(step);
  // Read before the shuffle below, as the answer is known only by being first.
  queBox->showQuestion(ques.empty() ? nullptr : ques.front());
  ques = MyMaths::randomAry(ques);
  rt::DisplayObjectContainer* layer = containerMosquito();
  for (std::size_t i = 0; i < ques.size() && i < places.size(); ++i) {
    rt::Ref<Mosquito> m = g->getMosquito();
    m->setPosition(places[i]);
    m->init(ques[i]);
    // A pooled mosquito keeps the pause flag of its last use, so it is set anew even when the game
    // is running.
    m->setPause(paused_);
    layer->addChild(m->content);
    mosquitoes.push_back(m);
  }
  cow->setStatus(Cow::CALM);
}

void SceneGame::openQuestion() {
  GameManager::I()->startSound("mzd.s_level");
  GameManager::I()->canClick = true;
  answerOpen_ = true;
}

void SceneGame::onSelect(framework::event::GameEvent& e) {
  rt::Ref<Mosquito> m = e.data.ref<Mosquito>();
  // canClick stays true while the recordings play and a wrong mosquito flies, so this gate is what
  // stops a second answer.
  if (!answerOpen_ || !m || !m->wordVO) return;
  answerOpen_ = false;
  m->setChosen(true);  // seen at once; the answer itself follows the recordings
  rt::ValueList param{rt::Value(m)};
  // Records are compared, not their texts: the mosquito must carry the very record that the box
  // shows.
  if (m->wordVO == queBox->wordVO) {
    auto chineseEnded = guard(this, [this](const rt::ValueList& q) {
      if (!q.empty()) rightStep(q[0].ref<Mosquito>());
    });
    // For a right answer the English is heard first, then the Chinese, and only then does
    // rightStep() run. The mosquito travels along as the parameter.
    auto englishEnded = guard(this, [chineseEnded](const rt::ValueList& p) {
      rt::Ref<Mosquito> mm = p.empty() ? nullptr : p[0].ref<Mosquito>();
      if (mm) SoundPlayer::I()->play(mm->wordVO->chineseSoundUrl, chineseEnded, p);
    });
    SoundPlayer::I()->play(m->wordVO->englishSoundUrl, englishEnded, param);
  } else {
    auto englishEnded = guard(this, [this](const rt::ValueList& p) {
      if (!p.empty()) wrongStep(p[0].ref<Mosquito>());
    });
    SoundPlayer::I()->play(m->wordVO->englishSoundUrl, englishEnded, param);
  }
}

void SceneGame::rightStep(const rt::Ref<Mosquito>& m) {
  if (!m) return;
  GameManager::I()->startSound("mzd.s_right");
  addScore(GameSingleton::addScoreCount);
  rightScore->setScore(++rightCount);
  insecticide = GameSingleton::I()->getInsecticide();
  insecticide->setPosition(m->position());
  containerMosquito()->addChild(insecticide->content);
  // Must come before init(), which reads the flag to decide whether the spray starts stopped.
  insecticide->setPause(paused_);
  insecticide->init(guard(this, [this] { sprayed(); }));
}

// The insecticide has played: every mosquito dies and the question is counted.
void SceneGame::sprayed() {
  GameManager::I()->canClick = false;
  // Dropped so that pauseGame() and destory() no longer reach a spray that another owner may take
  // from the pool.
  insecticide = nullptr;  // back in its pool already
  for (auto& m : mosquitoes) m->setStatus(Mosquito::DYING);
  ++step;
  // step has already moved on: with 10 questions, the tenth answer makes it 11 and ends the play.
  if (step > total) {
    GameSingleton::I()->win = true;
    startDelay(3000, [] { GameController::I()->showScene<SceneEnd>(); });
  } else {
    // The delay leaves the dying animation time to show before layoutQuestion() takes the
    // mosquitoes away.
    startDelay(2000, [this] {
      layoutQuestion();
      openQuestion();
    });
  }
}

void SceneGame::wrongStep(const rt::Ref<Mosquito>& m) {
  if (!m) return;
  addScore(GameSingleton::subScoreCount);
  wrongScore->setScore(++wrongCount);
  rt::DisplayObjectContainer* layer = containerMosquito();
  // Raised to the top of its layer, so it flies over the others. The parent is checked because
  // only a child of the layer has an index there.
  if (m->content->parent() == layer) layer->setChildIndex(m->content.get(), layer->numChildren() - 1);
  // The cow cries on arrival, but answers reopen only when the mosquito is back at its place. step
  // does not change, so the same question is tried again.
  m->flyTo(cowPosition(), guard(this, [this] { cow->setStatus(Cow::CRYING); }),
           guard(this, [this] { answerOpen_ = true; }));
}

void SceneGame::addScore(int d) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  // The score never drops below 0: a wrong answer at 0 leaves 0, though the effect still shows
  // -50.
  g->gameScore = std::max(0, g->gameScore + d);
  uiScore->setScore(g->gameScore, 0, true, 1);
  GameController::I()->showScoreEffect(content.get(), d);
}

void SceneGame::pauseGame() {
  paused_ = true;
  cow->setPause(true);
  if (insecticide) insecticide->setPause(true);
  for (auto& m : mosquitoes) m->setPause(true);
  if (SoundPlayer::exists()) SoundPlayer::I()->pause();
}

void SceneGame::resumeGame() {
  paused_ = false;
  cow->setPause(false);
  if (insecticide) insecticide->setPause(false);
  for (auto& m : mosquitoes) m->setPause(false);
  if (SoundPlayer::exists()) SoundPlayer::I()->resume();
}

void SceneGame::destory() {
  if (destored) return;
  rt::Ref<SceneGame> self(this);
  GameManager::I()->stopSound("mzd.s_bg");
  cow->destory();
  clearMosquitoes();
  // Disposing of a spray in mid-play drops its callback, so sprayed() does not run on a scene
  // being torn down.
  if (rt::Ref<Insecticide> ins = std::move(insecticide)) ins->dispose();
  queBox->destory();
  uiScore->destory();
  rightScore->destory();
  wrongScore->destory();
  SoundPlayer::destory();
  UISceneBase::destory();
}

}  // namespace games::mizzard
