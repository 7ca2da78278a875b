/*
 * Builds a tile on the skin its character calls for and hands it back to the pool under that
 * character.
 */
#include "games/vorpley/Word.h"

#include "framework/utils/GameObjectPoor2.h"
#include "games/vorpley/QueVO.h"
#include "rt/display/TextField.h"

namespace games::vorpley {

Word::Word(const std::string& c) : UIGameBase(skinOf(c)), id(c) {}

std::string Word::skinOf(const std::string& c) { return QueVO::isLetter(c) ? "vrp.word_" + c : "vrp.word_mark"; }

void Word::build() {
  UIGameBase::build();
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
  // The shared mark tile needs its character written in, as its skin does not depend on it.
  if (!QueVO::isLetter(id)) child<rt::TextField>("_txt")->setText(id);
}

void Word::dispose() {
  // Taken off the row first, so a pooled tile no longer shows there.
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPoor2::disposeObject(rt::Ref<Word>(this), rt::Value(id));
}

}  // namespace games::vorpley
