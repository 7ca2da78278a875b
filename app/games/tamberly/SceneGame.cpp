/*
 * Plays two boards of word matching, from laying out the cards to the end scene. A SELECT_CARD
 * event leads to a drawn line, whose callback checkPair scores the two cards; a right pair then
 * flies as a pair card, and its callback onArrived tests whether the board is done. While card1
 * and card2 are both set, further taps are ignored, so each of these paths has to clear them at
 * its end.
 */
#include "games/tamberly/SceneGame.h"

#include <algorithm>

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/tamberly/Board.h"
#include "games/tamberly/GameSingleton.h"
#include "games/tamberly/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"

namespace games::tamberly {

using framework::event::GameEvent;
using framework::manager::GameController;
using framework::manager::GameManager;
using wordkit::SoundPlayer;

void SceneGame::build() {
  UISceneBase::build();  // canClick opens, the listeners are registered
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->gameScore = 0;
  g->pause = false;
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->spacing = 23;
  uiScore->setScore(0);
  rangeLeft = GameManager::getBoundsByClip(child<rt::DisplayObject>("rangeLeft"));
  rangeRight = GameManager::getBoundsByClip(child<rt::DisplayObject>("rangeRight"));
  rangeBottom = GameManager::getBoundsByClip(child<rt::DisplayObject>("rangeBottom"));
  mid = {(rangeLeft.centerX() + rangeRight.centerX()) / 2, rangeLeft.centerY()};
  // The base build has opened clicking; it is closed again until readyStart calls back into
  // openBoard.
  GameManager::I()->canClick = false;
  layoutBoard();
  GameController::I()->readyStart(guard(this, [this] { openBoard(); }));
  GameManager::I()->startBGSound("tmb.s_bg");
}

rt::DisplayObjectContainer* SceneGame::containerCard() const {
  return child<rt::DisplayObjectContainer>("containerCard");
}

rt::DisplayObjectContainer* SceneGame::containerLine() const {
  return child<rt::DisplayObjectContainer>("containerLine");
}

void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameSingleton::SELECT_CARD, &SceneGame::onSelectCard);
}

// The drawer goes first, so its callback can't come for cards already disposed. Each list is
// emptied before its cards are disposed. The lines of right pairs outlast their drawers and are
// removed from the layer here. cardBottomList is left alone, so the first board's pair cards stay
// in the bottom row.
void SceneGame::clearBoard() {
  if (drawLine) drawLine->destory();
  drawLine.reset();
  card1 = card2 = nullptr;
  for (auto* list : {&cardLeftList, &cardRightList}) {
    std::vector<rt::Ref<Card>> cards = std::move(*list);
    list->clear();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) (*it)->dispose();
  }
  containerLine()->removeChildren();
}

void SceneGame::layoutBoard() {
  clearBoard();
  rt::Ref<GameSingleton> g = GameSingleton::I();
  const auto& words = g->wordList;
  std::size_t first = Board::first(words.size(), step), m = Board::count(words.size(), step);
  std::vector<rt::Ref<wordkit::word::WordVO>> list(words.begin() + static_cast<std::ptrdiff_t>(first),
                                                   words.begin() + static_cast<std::ptrdiff_t>(first + m));
  double spacing = Board::spacing(rangeLeft.height(), m);
  auto place = [&](int type, const rt::Ref<wordkit::word::WordVO>& vo, const framework::data::Bounds& column,
                   std::size_t i) {
    rt::Ref<Card> c = g->getCard(type);
    c->init(vo);
    // Counting from i + 1 leaves one spacing above the first card: with bUp 100 and spacing 80 the
    // cards stand at 180, 260 and 340.
    c->setPosition({column.centerX(), column.bUp + static_cast<double>(i + 1) * spacing});
    containerCard()->addChild(c->content);
    (type == Card::EN ? cardLeftList : cardRightList).push_back(c);
  };
  for (std::size_t i = 0; i < list.size(); ++i) place(Card::EN, list[i], rangeLeft, i);
  // The right column gets the same word objects in another order; checkPair relies on that to
  // recognise a pair.
  std::vector<rt::Ref<wordkit::word::WordVO>> shuffled = framework::utils::MyMaths::randomAry(list);
  for (std::size_t i = 0; i < shuffled.size(); ++i) place(Card::CN, shuffled[i], rangeRight, i);
}

void SceneGame::openBoard() {
  GameManager::I()->startSound("tmb.s_level");
  GameManager::I()->canClick = true;
  // A board without cards has no pair to wait for.
  if (cardLeftList.empty()) checkBoard();
}

void SceneGame::onSelectCard(GameEvent& e) {
  rt::Ref<Card> card = e.data.ref<Card>();
  if (!card || card == card1) return;
  if (card1 && card2) return;  // a line is drawn or a pair card flies
  if (!card1) {
    card->setSelected(true);
    card1 = card;
    return;
  }
  // A second tap in the same column moves the choice to the new card instead of making a pair.
  if (card1->type == card->type) {
    for (const rt::Ref<Card>& c : card->type == Card::EN ? cardLeftList : cardRightList) c->setSelected(c == card);
    card1 = card;
    return;
  }
  card->setSelected(true);
  card2 = card;
  drawLine = rt::make<DrawLine>(containerLine());
  drawLine->start(*card1, *card2, card1->wordVO == card2->wordVO, guard(this, [this] { checkPair(); }));
}

// Runs inside the drawer's own finish(). The drawer may be let go here because its update() holds
// a reference and finish() touches nothing after the callback.
void SceneGame::checkPair() {
  if (drawLine) drawLine->destory();
  drawLine.reset();
  if (!card1 || !card2) return;
  rt::Ref<GameSingleton> g = GameSingleton::I();
  if (card1->wordVO != card2->wordVO) {
    card1->setSelected(false);
    card2->setSelected(false);
    card1 = card2 = nullptr;
    addScore(GameSingleton::subScoreCount);
    return;
  }
  card1->setMatch(true);
  card2->setMatch(true);
  addScore(GameSingleton::addScoreCount);
  cardBoth = g->getCardBoth();
  cardBoth->init(card1->wordVO);
  containerCard()->addChild(cardBoth->content);
  // The slot index is read before the push, so the first pair gets 0. The full word count is
  // passed because the row fills over both boards.
  rt::Point slot{Board::slotX(rangeBottom, cardBottomList.size(), g->wordList.size()), rangeBottom.centerY()};
  cardBottomList.push_back(cardBoth);
  cardBoth->run({mid.x, -50}, mid, slot, guard(this, [this] { onArrived(); }));
}

// Only now is the choice free again; until the pair card lands, onSelectCard turns taps away.
void SceneGame::onArrived() {
  cardBoth = nullptr;
  card1 = card2 = nullptr;
  checkBoard();
}

// The left column is enough, as checkPair marks both cards of a pair together. An empty column
// counts as done.
bool SceneGame::boardDone() const {
  return std::all_of(cardLeftList.begin(), cardLeftList.end(), [](const rt::Ref<Card>& c) { return c->match(); });
}

void SceneGame::checkBoard() {
  if (!boardDone()) return;
  GameManager::I()->canClick = false;
  // The step goes up before the delay because layoutBoard picks its words by it: 1 to 2 lays out
  // the second board, 2 to 3 wins the game.
  ++step;
  if (step == 2) return startDelay(NEXT_BOARD_MS, [this] { nextBoard(); });
  GameSingleton::I()->win = true;
  startDelay(END_MS, [this] { showEnd(); });
}

void SceneGame::nextBoard() {
  layoutBoard();
  openBoard();
}

void SceneGame::showEnd() { GameController::I()->showScene<SceneEnd>(); }

void SceneGame::addScore(int d) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  // The score stops at 0, while the effect still shows the full change: at 0 points a wrong pair
  // leaves 0 but shows -50.
  g->gameScore = std::max(0, g->gameScore + d);
  uiScore->setScore(g->gameScore, 0, true, 1);
  GameController::I()->showScoreEffect(content.get(), d, mid);
}

// The line stands still through the shared flag, which DrawLine::update reads; the flying pair
// card has to be told itself.
void SceneGame::pauseGame() {
  GameSingleton::I()->pause = true;
  if (cardBoth) cardBoth->setPause(true);
  if (SoundPlayer::exists()) SoundPlayer::I()->pause();
}

void SceneGame::resumeGame() {
  GameSingleton::I()->pause = false;
  if (cardBoth) cardBoth->setPause(false);
  if (SoundPlayer::exists()) SoundPlayer::I()->resume();
}

void SceneGame::destory() {
  if (destored) return;
  rt::Ref<SceneGame> self(this);
  GameManager::I()->stopSound("tmb.s_bg");
  // Has to come before the base class ends the scene, since it still looks up containerLine. A
  // pair card in flight is also in cardBottomList and is disposed with the others below.
  clearBoard();
  cardBoth = nullptr;
  std::vector<rt::Ref<CardBoth>> pairs = std::move(cardBottomList);
  cardBottomList.clear();
  for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) (*it)->dispose();
  uiScore->destory();
  SoundPlayer::destory();
  UISceneBase::destory();
}

}  // namespace games::tamberly
