#pragma once
// A tile of the word box: "vrp.word_" + its letter, or for a character that
// is not a letter a fixed tile showing that character. Pooled by character.
#include <string>

#include "framework/display/ui/UIGameBase.h"

namespace games::vorpley {

class Word : public framework::display::ui::UIGameBase {
 public:
  explicit Word(const std::string& id);
  void build() override;

  std::string id;

  // The skin a character's tile is made on.
  static std::string skinOf(const std::string& id);
  void dispose() override;
};

}  // namespace games::vorpley
