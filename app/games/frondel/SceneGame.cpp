/*
 * Runs the hunt from the count-in to the result box. showQuestion() sets up a level's two pictures
 * and showSubQuestion() opens a question. The ok button reads the number under the lens, and
 * answer() either deducts points or closes the question and schedules what follows. Look events
 * from the lens re-align the copy. The flags open_ and over_, with the shared canClick gate,
 * decide what input, clock and lens may still do. Passing the last level and running out of time
 * both lead to end(), which picks the box from the win flag.
 */
#include "games/frondel/SceneGame.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "framework/display/effect/EffectBase.h"
#include "framework/event/GameEvent.h"
#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/vo/AppVO.h"
#include "games/frondel/BoxHelp.h"
#include "games/frondel/BoxLose.h"
#include "games/frondel/BoxWin.h"
#include "games/frondel/EffectPass.h"
#include "games/frondel/GameSingleton.h"
#include "games/frondel/LensMath.h"

namespace games::frondel {

namespace {
constexpr double MARK_REACH = framework::display::effect::EffectBase::REACH;
}  // namespace

using framework::display::ui::Skin;
using framework::event::GameEvent;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::utils::create;

void SceneGame::build() {
  UISceneBase::build();  // canClick opens, the listeners are registered
  rt::Ref<GameSingleton> g = GameSingleton::I();
  // The singleton can outlive a scene, so the last play's score and result are cleared here.
  g->gameScore = 0;
  g->win = false;
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->spacing = 23;
  uiScore->setPro(0, 0, 1.2);
  uiScore->setScore(0);
  timer = create<framework::display::ui::Clock>(Skin(child<rt::DisplayObject>("timer")));
  timer->totalTime = GameSingleton::totalTime;
  timer->resetTimer();
  pause_mc = child<rt::DisplayObject>("pause_mc");
  pause_mc->setVisible(false);
  level_mc = child<rt::MovieClip>("level_mc");
  help_btn = create<framework::display::ui::UIButton>(Skin(child<rt::DisplayObject>("help_btn")));
  ok_btn = create<framework::display::ui::UIButton>(Skin(child<rt::DisplayObject>("ok_btn")));
  addListener(help_btn, rt::MouseEvent::CLICK, &SceneGame::onHelp);
  addListener(ok_btn, rt::MouseEvent::CLICK, &SceneGame::onOk);
  wordBox = create<WordBox>(Skin(child<rt::DisplayObject>("wordBox")));
  magnifier = create<Magnifier>(Skin(child<rt::DisplayObject>("magnifier")));
  containerPicture = child<rt::DisplayObjectContainer>("containerPicture");
  containerMap = child<rt::DisplayObjectContainer>("containerMap");
  for (auto* c : {containerPicture, containerMap}) {
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
  }
  // The copy shows only through the lens window, wherever the lens goes.
  containerMap->setMask(magnifier->mirror.get());
  // Closed again until showSubQuestion() opens it, so the lens cannot be picked up and the buttons
  // do nothing during the count-in.
  GameManager::I()->canClick = false;
  step = 1;
  showQuestion();
  GameController::I()->readyStart(guard(this, [this] { showSubQuestion(); }));
  GameManager::I()->startBGSound("frd.s_bg");
}

void SceneGame::addListeners() {
  // Runs inside UISceneBase::build(), before the clock, lens and pictures exist, so it can only
  // register handlers.
  UISceneBase::addListeners();
  addListener(GameSingleton::LOOK_PIC, &SceneGame::onLook);
  addListener(GameEvent::TIME_OVER, &SceneGame::onTimeOver);
}

rt::Rectangle SceneGame::frame() const {
  rt::Point a = content->globalToLocal(pic->content->localToGlobal({0, 0}));
  // Mapping both corners gives the size in scene units, whatever scale the containers have.
  rt::Point b = content->globalToLocal(pic->content->localToGlobal({pic->pictureWidth(), pic->pictureHeight()}));
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

rt::Point SceneGame::copyPosition() const { return content->globalToLocal(map->content->localToGlobal({0, 0})); }

rt::Point SceneGame::lensPosition() const {
  return content->globalToLocal(magnifier->parent()->localToGlobal(magnifier->position()));
}

void SceneGame::align() {
  rt::Point c = LensMath::align(lensPosition(), frame(), GameSingleton::scale);
  // The target was worked out in the scene's space, but the copy is positioned in its container's.
  rt::Point q = containerMap->globalToLocal(content->localToGlobal(c));
  // On whole pixels the copy's drawings are reused as it moves (under half a
  // pixel off); the reading takes the copy where it stands.
  map->setPosition({std::round(q.x), std::round(q.y)});
}

WordItem* SceneGame::numberUnderLens() const {
  // A lens centre 130 scene units right of the copy's left edge reads picture unit 130 / 1.3 =
  // 100.
  return numberAt(LensMath::pictureUnder(lensPosition(), copyPosition(), GameSingleton::scale));
}

WordItem* SceneGame::numberAt(rt::Point p) const {
  rt::Ref<WordItem> item = GameManager::getMinDistanceItem(p, map->itemList);
  // A distance of exactly 50 already misses. Where the numbers stand 100 apart, no point can be
  // within reach of two.
  if (!item || std::hypot(item->x() - p.x, item->y() - p.y) >= LensMath::READ_RADIUS) return nullptr;
  return item.get();
}

void SceneGame::disposePictures() {
  // The member is cleared before dispose() runs, so the scene no longer points at a picture that
  // is back in the pool.
  if (pic) std::exchange(pic, nullptr)->dispose();
  if (map) std::exchange(map, nullptr)->dispose();
}

// A level starts: its clock at 0, the lens home, its picture and the copy;
// level 1's first question waits for the count-in.
void SceneGame::showQuestion() {
  subStep = 1;
  timer->stopTimer();
  timer->resetTimer();
  magnifier->reset();
  disposePictures();
  rt::Ref<GameSingleton> g = GameSingleton::I();
  pic = g->getPicture(step);
  // A pooled picture may have been the enlarged copy in its last use, so the scale is set each
  // time.
  pic->setScaleX(1);
  pic->setScaleY(1);
  pic->setPosition({0, 0});
  containerPicture->addChild(pic->content);
  map = g->getPicture(step);
  map->setScaleX(GameSingleton::scale);
  map->setScaleY(GameSingleton::scale);
  containerMap->addChild(map->content);
  // Needs both pictures in their containers: the plain one gives the frame, the copy is what
  // moves.
  align();
  level_mc->gotoAndStop(step);
  if (step > 1) showSubQuestion();
}

// A question starts: new numbers on the copy, input open, the clock running.
void SceneGame::showSubQuestion() {
  GameManager::I()->startSound("frd.s_level");
  wordBox->showQuestion();
  // The values come from wordBox's queVO, so the box has to show its question first.
  map->createNumbers(wordBox->queVO.answerList);
  open_ = true;
  GameManager::I()->canClick = true;
  // The clock is not reset here, so a level's three questions share one allowance of 120 seconds.
  timer->startTimer();
}

void SceneGame::onOk(rt::MouseEvent&) {
  // Drops presses made between two questions or after the end.
  if (!GameManager::I()->canClick || !open_ || over_) return;
  if (WordItem* item = numberUnderLens()) {
    answer(item->count == wordBox->queVO.answer);
    return;
  }
  // A miss costs nothing: the score, the question and the clock stay as they are.
  GameManager::I()->startSound("frd.s_aim_at");
}

void SceneGame::answer(bool right) {
  rt::Ref<SceneGame> self(this);
  const int d = GameSingleton::I()->difficult;
  // A wrong answer leaves the question open and the clock running, so the player can try again and
  // lose points again.
  if (!right) {
    GameController::I()->showRightWrong(false, effectPoint());
    changeScore(GameSingleton::scoreChange(false, d));
    return;
  }
  // Closing the question before the delay keeps a second press from scoring it twice, and the
  // stopped clock does not count the wait.
  GameManager::I()->canClick = false;
  open_ = false;
  timer->stopTimer();
  GameController::I()->showRightWrong(true, effectPoint());
  changeScore(GameSingleton::scoreChange(true, d));
  ++subStep;
  // subStep going from 1 to 2 or from 2 to 3 brings the next question; from 3 to 4 it passes the
  // level.
  if (subStep <= totalSubStep) startDelay(1000, [this] { showSubQuestion(); });
  else startDelay(2000, [this] { levelDone(); });
}

void SceneGame::changeScore(int v) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  // At score 0 and difficulty 2, a wrong answer gives max(0, 0 - 10) = 0, while the label still
  // shows -10.
  g->gameScore = std::max(0, g->gameScore + v);
  uiScore->setScore(g->gameScore, 0, true, 1);
  // The label shows the change itself, also where the score stops at 0.
  GameController::I()->showScoreEffect(content.get(), v, scorePoint());
}

void SceneGame::levelDone() {
  GameManager::I()->startSound("frd.s_pass_level");
  GameController::I()->showEffect(framework::utils::classOf<EffectPass>(), std::nullopt, rt::Value(), 2,
                                  guard(this, [this] { afterPass(); }));
}

void SceneGame::afterPass() {
  ++step;
  // Passing level 5 makes step 6, which skips the setup of another level and ends the play as won.
  if (step <= totalStep) {
    showQuestion();
    return;
  }
  over_ = true;
  GameSingleton::I()->win = true;
  GameManager::I()->canClick = false;
  end();
}

void SceneGame::onTimeOver(rt::Event&) {
  if (over_) return;
  // Set ahead of the delay: until the result box comes, onLook() no longer moves the copy and
  // resumeGame() no longer restarts the clock.
  over_ = true;
  open_ = false;
  GameSingleton::I()->win = false;
  GameManager::I()->canClick = false;
  magnifier->stopLens();
  timer->stopTimer();
  startDelay(3000, [this] { end(); });
}

void SceneGame::end() {
  GameManager::I()->stopSound("frd.s_bg");
  if (GameSingleton::I()->win) {
    GameManager::I()->startBoxSound("win");
    GameController::I()->showBox<BoxWin>();
  } else {
    GameManager::I()->startBoxSound("lose");
    GameController::I()->showBox<BoxLose>();
  }
}

// The frame's centre, in the effect layer's space (the game root's).
rt::Point SceneGame::effectPoint() const {
  rt::Rectangle f = frame();
  rt::Point g = content->localToGlobal({f.x + f.width / 2, f.y + f.height / 2});
  // With no root left, the point is returned in global coordinates.
  if (rt::Ref<rt::DisplayObjectContainer> root = framework::vo::AppVO::ROOT.lock()) return root->globalToLocal(g);
  return g;
}

// Where the score label starts: at the lens, unless its pill would then lie
// on the answer mark at the frame's centre; then at the nearest point beside
// the mark (left, right, above, or below with room for the label's rise), so
// that the label still pops up by the lens and both read.
rt::Point SceneGame::scorePoint() const {
  const rt::Point l = lensPosition();
  const rt::Rectangle f = frame();
  const double cx = f.x + f.width / 2, cy = f.y + f.height / 2;
  // The mark's reach is widened by half the label, so the label can be tested as a single point.
  const double left = cx - MARK_REACH - LABEL_HALF_WIDTH, right = cx + MARK_REACH + LABEL_HALF_WIDTH;
  // The lower limit also takes in the rise, since the label moves up towards the mark: 30 + 30 =
  // 60 beyond its reach, against 30 above.
  const double top = cy - MARK_REACH - LABEL_HALF_HEIGHT, bottom = cy + MARK_REACH + LABEL_HALF_HEIGHT + LABEL_RISE;
  if (l.x <= left || l.x >= right || l.y <= top || l.y >= bottom) return l;
  // Each entry pairs the distance to one side with the point on it. If the lens is 20 inside the
  // left limit and farther from the others, the label shifts 20 left and keeps its height; equal
  // distances go to the earlier entry.
  const std::pair<double, rt::Point> ways[] = {
      {l.x - left, {left, l.y}}, {right - l.x, {right, l.y}}, {l.y - top, {l.x, top}}, {bottom - l.y, {l.x, bottom}}};
  return std::min_element(std::begin(ways), std::end(ways), [](auto& a, auto& b) { return a.first < b.first; })->second;
}

void SceneGame::onHelp(rt::MouseEvent&) {
  if (!GameManager::I()->canClick) return;
  GameManager::I()->startBoxSound("click");
  GameController::I()->showBox<BoxHelp>();
}

void SceneGame::onLook(rt::Event&) {
  if (!over_) align();
}

void SceneGame::pauseGame() {
  timer->stopTimer();
  pause_mc->setVisible(true);
}

void SceneGame::resumeGame() {
  pause_mc->setVisible(false);
  // A pause may end during the count-in or between questions, when open_ is false; the clock then
  // waits for showSubQuestion().
  if (open_ && !over_) timer->startTimer();
}

void SceneGame::destory() {
  if (destored) return;
  rt::Ref<SceneGame> self(this);
  // When the scene is left before end() has run, the music is still playing.
  GameManager::I()->stopSound("frd.s_bg");
  help_btn->destory();
  ok_btn->destory();
  // The mask is the magnifier's own child, so it is released before the magnifier is torn down.
  containerMap->setMask(nullptr);
  disposePictures();
  wordBox->destory();
  magnifier->destory();
  timer->destory();
  uiScore->destory();
  UISceneBase::destory();
}

}  // namespace games::frondel
