#pragma once
// Reading a running play of the word cards with pictures: the asked card,
// the Chinese card that answers it and one that does not, and the score
// labels flying up.
#include <string>
#include <vector>

#include "framework/manager/SceneManager.h"
#include "games/glenquist/GameSingleton.h"
#include "games/glenquist/SceneGame.h"
#include "testkit/FlyingLabels.h"

namespace glqtest {

using games::glenquist::CardCn;
using games::glenquist::CardEn;
using games::glenquist::GameSingleton;
using games::glenquist::SceneGame;

inline SceneGame* playScene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

// The card on the board carrying the asked word, or null.
inline CardCn* rightCard(const SceneGame* s) {
  CardEn* en = s ? s->current() : nullptr;
  if (!en) return nullptr;
  for (auto& c : s->cnCards)
    if (c && c->wordVO == en->wordVO) return c.get();
  return nullptr;
}

// The first card on the board carrying another word, or null.
inline CardCn* wrongCard(const SceneGame* s) {
  CardEn* en = s ? s->current() : nullptr;
  for (auto& c : s->cnCards)
    if (c && (!en || c->wordVO != en->wordVO)) return c.get();
  return nullptr;
}

// The values of the score labels flying up in the scene, oldest first.
inline std::vector<int> flyingLabels(const SceneGame* s) {
  std::vector<int> out;
  for (auto* f : testkit::scoreLabels(*s->content)) out.push_back(static_cast<int>(f->data().toInt()));
  return out;
}

// The Chinese texts on the board, row by row ("" for an empty row).
inline std::vector<std::string> rows(const SceneGame* s) {
  std::vector<std::string> out;
  for (auto& c : s->cnCards) out.push_back(c ? c->word_txt->text() : "");
  return out;
}

}  // namespace glqtest
