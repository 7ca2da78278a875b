#pragma once
// A player for the word-card matching game that reads the scene's columns to
// find the pairs, taps through the stage like a child, and checks every
// pair's outcome against the scoring rules.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/manager/GameManager.h"
#include "framework/manager/SceneManager.h"
#include "games/tamberly/Card.h"
#include "games/tamberly/GameSingleton.h"
#include "games/tamberly/SceneGame.h"

namespace tmbtest {

using games::tamberly::Card;
using games::tamberly::GameSingleton;
using games::tamberly::SceneGame;

inline SceneGame* playScene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

// The card of the other column that carries the same record.
inline Card* partnerOf(SceneGame* s, const Card* c) {
  for (auto& o : c->type == Card::EN ? s->cardRightList : s->cardLeftList)
    if (o->wordVO == c->wordVO) return o.get();
  return nullptr;
}

// An unmatched card of the other column with another record, or null.
inline Card* wrongFor(SceneGame* s, const Card* c) {
  for (auto& o : c->type == Card::EN ? s->cardRightList : s->cardLeftList)
    if (o->wordVO != c->wordVO && !o->match()) return o.get();
  return nullptr;
}

class Player {
 public:
  Player(std::function<void(rt::DisplayObject*)> tap, std::function<void(int)> frames)
      : tap_(std::move(tap)), frames_(std::move(frames)) {}
  int rights = 0, wrongs = 0;
  std::vector<std::string> faults;

  // Taps a, then b, and waits until the pair is settled: the wrong line back,
  // or the right pair's card in its slot.
  void pair(Card* a, Card* b) {
    SceneGame* s = playScene();
    if (!s || !a || !b) return fault("no pair to tap");
    bool right = a->wordVO == b->wordVO;
    int before = GameSingleton::I()->gameScore;
    tap_(a->content.get());
    tap_(b->content.get());
    if (s->card1.get() != a || s->card2.get() != b) return fault("the taps chose no pair");
    for (int i = 0; i < 24 * 30 && playScene() == s && s->card2; ++i) frames_(1);
    if (playScene() != s || s->card2) return fault("the pair never settled");
    int after = GameSingleton::I()->gameScore;
    if (right) {
      ++rights;
      if (after != before + 100) fault("a right pair scored " + std::to_string(after - before));
      if (!a->match() || !b->match()) fault("a right pair is not matched");
    } else {
      ++wrongs;
      if (after != std::max(0, before - 50)) fault("a wrong pair took " + std::to_string(before - after));
      if (a->selected() || b->selected() || a->match() || b->match()) fault("a wrong pair kept its look");
    }
  }

  // Waits until a board takes taps; false when play ended or it never opens.
  bool waitOpen() {
    for (int i = 0; i < 24 * 10; ++i) {
      SceneGame* s = playScene();
      if (!s) return false;
      if (framework::manager::GameManager::I()->canClick && !s->boardDone()) return true;
      frames_(1);
    }
    return false;
  }

  // Every English card of the open board with its partner; with wrongFirst,
  // a wrong pair before each right one while a wrong card is left. Every
  // other pair starts from the Chinese column.
  void playBoard(bool wrongFirst) {
    SceneGame* s = playScene();
    if (!s) return;
    std::vector<rt::Ref<Card>> english = s->cardLeftList;
    for (std::size_t i = 0; i < english.size(); ++i) {
      Card* en = english[i].get();
      if (wrongFirst)
        if (Card* w = wrongFor(s, en)) i % 2 ? pair(w, en) : pair(en, w);
      Card* cn = partnerOf(s, en);
      i % 2 ? pair(cn, en) : pair(en, cn);
    }
  }

  // Both boards; returns at the end of the second, before the end scene.
  void playAll(bool wrongFirst) {
    for (int board = 1; board <= 2; ++board) {
      if (!waitOpen()) return fault("board " + std::to_string(board) + " never opened");
      playBoard(wrongFirst);
    }
  }

 private:
  void fault(const std::string& f) { faults.push_back(f); }
  std::function<void(rt::DisplayObject*)> tap_;
  std::function<void(int)> frames_;
};

}  // namespace tmbtest
