/*
 * Steps through up to MAX_WORDS words. showWord lays out the word numbered step and resets the
 * machine; startPlay runs the letter columns and opens the input gate. SELECT_LETTER events fill
 * the blanks until wordDone closes the gate and starts the machine. The END_MACHINE event then
 * scores the word and, after a delay, brings the next word or the end scene. Score, win and pause
 * are shared through GameSingleton.
 */
#include "games/vorpley/SceneGame.h"

#include <algorithm>
#include <cstdio>

#include "framework/manager/GameController.h"
#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/vorpley/GameSingleton.h"
#include "games/vorpley/SceneEnd.h"
#include "games/wordkit/SoundPlayer.h"
#include "rt/display/TextField.h"

namespace games::vorpley {

using framework::display::ui::Skin;
using framework::manager::GameController;
using framework::manager::GameManager;
using framework::utils::create;

void SceneGame::build() {
  UISceneBase::build();  // canClick opens, the listeners are registered
  rt::Ref<GameSingleton> g = GameSingleton::I();
  g->gameScore = 0;
  g->win = false;
  g->pause = false;
  uiScore =
      rt::make<framework::display::ui::UIScore>(child<rt::DisplayObjectContainer>("score_mc"), std::string("b_num1"));
  uiScore->spacing = 23;
  uiScore->setPro(0, 0, 1.2, 1.2);
  uiScore->setScore(0);
  wordBox = create<WordBox>(Skin(child<rt::DisplayObject>("wordBox")));
  machine = create<Machine>(Skin(child<rt::DisplayObject>("machine")));
  int n = 1;
  for (rt::DisplayObject* o : framework::utils::MyMaths::buildList(content.get(), "group")) {
    // The second argument alternates -1, 1, -1 along the columns.
    groupList.push_back(create<Group>(Skin(o), n % 2 == 1 ? -1 : 1));
    ++n;
  }
  totalStep = static_cast<int>(std::min(g->wordList.size(), MAX_WORDS));
  step = 1;
  // The base build has opened the gate; it stays closed during the count-in until startPlay opens
  // it again.
  GameManager::I()->canClick = false;
  showWord();
  GameController::I()->readyStart(guard(this, [this] { startPlay(); }));
  GameManager::I()->startBGSound("vrp.s_bg");
}

void SceneGame::addListeners() {
  UISceneBase::addListeners();
  addListener(GameSingleton::SELECT_LETTER, &SceneGame::onSelectLetter);
  addListener(GameSingleton::END_MACHINE, &SceneGame::onEndMachine);
}

// The word's number is padded to two digits, the total is not: 3 of 8 gives "03/8".
std::string SceneGame::progressText(int s, int total) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%d", s, total);
  return buf;
}

void SceneGame::showWord() {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  framework::utils::ChildLookup::child<rt::TextField>(child<rt::DisplayObjectContainer>("level_mc"), "_txt")
      ->setText(progressText(step, totalStep));
  rt::Ref<wordkit::word::WordVO> w;
  // step counts from 1, the list from 0. Outside the list w stays null, which the word box lays
  // out as an empty word.
  if (step >= 1 && static_cast<std::size_t>(step) <= g->wordList.size()) w = g->wordList[step - 1];
  wordBox->showQuestion(w);
  // This must follow showQuestion, which makes the queVO whose blanks are counted here.
  machine->reset(w, wordBox->queVO->queCount());
}

void SceneGame::startPlay() {
  started_ = true;
  // A word with no letter to blank goes straight to the machine.
  if (wordBox->finished()) return wordDone();
  for (auto& c : groupList) c->startRun();
  GameManager::I()->canClick = true;
}

void SceneGame::onSelectLetter(framework::event::GameEvent& e) {
  std::string letter = e.data.str();
  GameManager::I()->startSound("vrp.s_" + letter);
  // answer both tests the letter and fills the blank, so it is called once per event.
  if (!wordBox->answer(letter)) {
    addScore(GameSingleton::subScoreCount * GameSingleton::I()->difficult);
    GameManager::I()->startSound("vrp.s_wrong");
    return;
  }
  GameManager::I()->startSound("vrp.s_right");
  machine->addIcon(letter);
  if (wordBox->finished()) wordDone();
}

void SceneGame::wordDone() {
  // Columns and gate stop first, so no more letters are taken while the machine works on this
  // word.
  for (auto& c : groupList) c->stopRun();
  GameManager::I()->canClick = false;
  clearDelay();
  machine->startGo();
}

void SceneGame::onEndMachine(rt::Event&) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  // queVO still belongs to the finished word, since showWord runs later. Three blanks at
  // difficulty 2 give six times addScoreCount; a word without blanks adds 0.
  addScore(GameSingleton::addScoreCount * g->difficult * static_cast<int>(wordBox->queVO->queCount()));
  ++step;
  if (step > totalStep) {
    g->win = true;
    startDelay(END_MS, [] { GameController::I()->showScene<SceneEnd>(); });
    return;
  }
  startDelay(NEXT_MS, [this] {
    showWord();
    startPlay();
  });
}

void SceneGame::addScore(int d) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  // The score stops at 0: a change of -5 at 3 points leaves 0, while the score effect still gets
  // -5.
  g->gameScore = std::max(0, g->gameScore + d);
  uiScore->setScore(g->gameScore, 0, true, 1);
  GameController::I()->showScoreEffect(content.get(), d);
}

void SceneGame::pauseGame() {
  GameSingleton::I()->pause = true;
  for (auto& c : groupList) c->setPause(true);
  machine->setPause(true);
}

void SceneGame::resumeGame() {
  GameSingleton::I()->pause = false;
  for (auto& c : groupList) c->setPause(false);
  machine->setPause(false);
}

void SceneGame::destory() {
  if (destored) return;
  // Holds the scene until the teardown below has run to its end.
  rt::Ref<SceneGame> self(this);
  GameManager::I()->stopSound("vrp.s_bg");
  for (auto& c : groupList) c->destory();
  groupList.clear();
  wordBox->destory();
  machine->destory();
  uiScore->destory();
  wordkit::SoundPlayer::destory();
  UISceneBase::destory();
}

}  // namespace games::vorpley
