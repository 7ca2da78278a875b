/*
 * Runs one play: enCards holds the asked words in order, step picks the current one, and board
 * tracks in words what cnCards holds in cards. When the count-in after build ends, startPlay opens
 * taps and deals the rows. A tap passes through onSelect and a flight to landed, which sends a
 * wrong card back, or scores, advances step and refills the row. The last answer or time-up calls
 * stopPlay, then endLater.
 */
#include "games/glenquist/SceneGame.h"

#include <algorithm>

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/glenquist/GameSingleton.h"
#include "games/glenquist/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"

namespace games::glenquist {

using framework::display::ui::Skin;
using framework::event::GameEvent;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::utils::MyMaths;
using wordkit::SoundPlayer;

void SceneGame::build() {
  UISceneBase::build();  // canClick opens, the listeners are registered
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->gameScore = 0;
  picture = g->getPicture();
  picture->setPosition({404, 424});
  containerPicture()->addChild(picture->content);

  timer = framework::utils::create<framework::display::ui::Clock>(Skin(child<rt::DisplayObject>("timer")));
  timer->totalTime = GameSingleton::totalTime;
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->spacing = 23;
  uiScore->setScore(0);
  range = GameManager::getBoundsByClip(child<rt::DisplayObject>("rangeCard"));

  std::vector<rt::DisplayObject*> places = MyMaths::randomAry(MyMaths::buildList(content.get(), "card", 1));
  board.reset(MyMaths::randomAry(g->wordList));
  // Shuts the taps that the base build opened, so nothing can be chosen before startPlay.
  GameManager::I()->canClick = false;
  // Ten at most, fewer when words or places run short: 7 words and 10 places give 7, and the loop
  // then drops three places, random ones because the list was shuffled.
  total = static_cast<int>(std::min({g->wordList.size(), places.size(), static_cast<std::size_t>(maxWords)}));
  while (static_cast<int>(places.size()) > total) {
    MyMaths::remove(places.back());
    places.pop_back();
  }
  for (int i = 0; i < total; ++i) {
    auto en = framework::utils::create<CardEn>(Skin(places[static_cast<std::size_t>(i)]));
    // Words keep the order of wordList while their places are random. The board deals from its own
    // shuffle of the whole list, so words beyond total can turn up as wrong choices.
    en->init(g->wordList[static_cast<std::size_t>(i)]);
    en->setShow(false);
    enCards.push_back(en);
  }

  GameController::I()->readyStart(guard(this, [this] { startPlay(); }));
  GameManager::I()->startBGSound("glq.s_bg");
}

rt::DisplayObjectContainer* SceneGame::containerCard() const {
  return child<rt::DisplayObjectContainer>("containerCard");
}

rt::DisplayObjectContainer* SceneGame::containerPicture() const {
  return child<rt::DisplayObjectContainer>("containerPicture");
}

CardEn* SceneGame::current() const {
  // After the last answer step is total + 1, say 11 of 10, and the range check turns that into
  // null.
  return step >= 1 && step <= static_cast<int>(enCards.size()) ? enCards[static_cast<std::size_t>(step - 1)].get()
                                                               : nullptr;
}

// Rows sit on the inner sixths of range: with bUp 100 and height 600, y is 200, 300, 400, 500 and
// 600.
rt::Point SceneGame::rowPoint(int r) const { return {range.bLeft, range.bUp + range.height() / 6 * (r + 1)}; }

void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameEvent::TIME_OVER, &SceneGame::onTimeOver);
  addListener(GameSingleton::SELECT_CARD, &SceneGame::onSelect);
}

void SceneGame::startPlay() {
  started_ = true;
  GameManager::I()->canClick = true;
  timer->startTimer();
  reveal(current());
  // Four rows take the head of the deal list; the fifth applies the answer rule, which brings in
  // the asked word if those four missed it.
  for (int r = 0; r < Board::rows; ++r) deal(r, r == Board::rows - 1);
}

// A word shown while paused stays hidden until the play resumes.
void SceneGame::reveal(CardEn* card) {
  if (card) card->setShow(!paused_);
}

void SceneGame::deal(int r, bool answerRule) {
  CardEn* en = current();
  rt::Ref<wordkit::word::WordVO> w = board.deal(r, en ? en->wordVO : nullptr, answerRule);
  if (!w) return;
  rt::Ref<CardCn> card = GameSingleton::I()->getCardCn();
  cnCards[static_cast<std::size_t>(r)] = card;
  card->setPosition(rowPoint(r));
  containerCard()->addChild(card->content);
  card->init(w);
  if (paused_) card->setShow(false);
}

void SceneGame::onSelect(GameEvent& e) {
  rt::Ref<CardCn> card = e.data.ref<CardCn>();
  CardEn* en = current();
  if (isOver || flying || !card || !en) return;
  if (std::find(cnCards.begin(), cnCards.end(), card) == cnCards.end()) return;  // not on the board
  GameManager::I()->canClick = false;
  flying = card;
  rt::DisplayObjectContainer* layer = containerCard();
  layer->setChildIndex(card->content.get(), layer->numChildren() - 1);
  // The English card's position is in content's coordinates and the flight runs in the layer's, so
  // the point goes through global ones.
  rt::Point target = layer->globalToLocal(content->localToGlobal(en->position()));
  card->flyTo(target, guard(this, [this, card] { landed(card); }));
}

void SceneGame::landed(const rt::Ref<CardCn>& card) {
  flying = nullptr;
  CardEn* en = current();
  rt::Point at = content->globalToLocal(containerCard()->localToGlobal(card->position()));
  if (!en || card->wordVO != en->wordVO) {
    GameManager::I()->startSound("glq.s_wrong");
    addScore(GameSingleton::subScoreCount, at);
    // Taps reopen only when the card is home again, and not at all if time ran out meanwhile.
    auto back = guard(this, [this] {
      if (!isOver) GameManager::I()->canClick = true;
    });
    card->flyTo(card->initPoint, back);
    return;
  }
  GameManager::I()->startSound("glq.s_right");
  addScore(GameSingleton::addScoreCount, at);
  // The English recording, then the Chinese one.
  rt::Ref<wordkit::word::WordVO> w = en->wordVO;
  SoundPlayer::I()->play(w->englishSoundUrl,
                         [](const rt::ValueList& p) {
                           // destory drops the player, so this later callback must check that one
                           // still exists.
                           if (SoundPlayer::exists() && !p.empty()) SoundPlayer::I()->play(p[0].str());
                         },
                         {rt::Value(w->chineseSoundUrl)});
  auto it = std::find(cnCards.begin(), cnCards.end(), card);
  if (it != cnCards.end()) {
    lastRow = static_cast<int>(it - cnCards.begin());
    it->reset();
    // Both cnCards and board give up the row; otherwise the board would still count the answered
    // word as offered.
    board.clear(lastRow);
  }
  std::erase_if(leaving_, [](const rt::Ref<CardCn>& c) { return !c->content->parent(); });
  leaving_.push_back(card);
  card->fadeOut();
  en->fadeOut();
  if (isOver) return;  // the time ran out during the flight
  // Comes before reveal and deal, which both read current(), so the freed row is filled with the
  // next word in mind.
  ++step;
  if (step > total) {
    GameSingleton::I()->win = true;
    stopPlay();
    endLater(winDelay);
    return;
  }
  GameManager::I()->canClick = true;
  reveal(current());
  deal(lastRow, true);
}

void SceneGame::addScore(int d, rt::Point at) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  // The total stops at 0: a wrong answer at 0 leaves 0, at 100 leaves 50, while the effect shows
  // the full -50 either way.
  g->gameScore = std::max(0, g->gameScore + d);
  uiScore->setScore(g->gameScore, 0, true, 1);
  GameController::I()->showScoreEffect(content.get(), d, at);
}

void SceneGame::onTimeOver(rt::Event&) {
  if (isOver) return;
  GameSingleton::I()->win = false;
  stopPlay();
  endLater(loseDelay);
}

void SceneGame::stopPlay() {
  isOver = true;
  GameManager::I()->canClick = false;
  timer->stopTimer();
  // Callers run endLater after this, so the delay to the end scene starts once older ones are
  // cleared.
  clearDelay();
}

void SceneGame::endLater(int ms) {
  startDelay(ms, [] { GameController::I()->showScene<SceneEnd>(); });
}

void SceneGame::pauseGame() {
  paused_ = true;
  timer->stopTimer();
  if (SoundPlayer::exists()) SoundPlayer::I()->pause();
  if (CardEn* en = current()) en->setShow(false);
  for (auto& c : cnCards)
    if (c) c->setShow(false);
}

void SceneGame::resumeGame() {
  paused_ = false;
  if (playing()) timer->startTimer();
  if (SoundPlayer::exists()) SoundPlayer::I()->resume();
  // Before the count-in ends no word shows yet.
  if (!started_) return;
  if (CardEn* en = current()) en->setShow(true);
  for (auto& c : cnCards)
    if (c) c->setShow(true);
}

void SceneGame::destory() {
  if (destored) return;
  // Holds the scene alive until its teardown has finished.
  rt::Ref<SceneGame> self(this);
  GameManager::I()->stopSound("glq.s_bg");
  for (auto& en : enCards) en->destory();
  enCards.clear();
  for (auto& c : cnCards)
    if (c) c->dispose();
  cnCards.fill(nullptr);
  for (auto& c : leaving_)
    if (c->content->parent()) c->dispose();
  leaving_.clear();
  flying = nullptr;
  if (picture) picture->dispose();
  timer->destory();
  uiScore->destory();
  SoundPlayer::destory();
  UISceneBase::destory();
}

}  // namespace games::glenquist
