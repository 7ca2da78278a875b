#pragma once
// What one arithmetic game sets in the shared plain cover and difficulty
// choice: its skins, whether the choice is a box over the cover or a scene of
// its own, where the chosen difficulty goes and which play scene follows.
#include <functional>
#include <string>

#include "framework/utils/ClassRef.h"

namespace games::arithcover {

struct CoverConfig {
  enum class Choice { Box, Scene };

  // The cover's skin, with start_btn.
  std::string coverSkin;
  // Box: go_btn, item1, item2, ... (two frames: 1 not chosen, 2 chosen), an optional close_btn.
  // Scene: the buttons b1, b2, ...; position k stands for difficulty k.
  std::string difficultSkin;
  Choice choice = Choice::Box;
  // The game's own BoxDifficult or SceneDifficult, which the start button opens.
  framework::utils::ClassRef difficult;
  // The play scene that the choice leads to.
  framework::utils::ClassRef game;
  // Writes the chosen difficulty into the game's state singleton.
  std::function<void(int)> setDifficulty;
  // Played by a tap on a box item; every copy of the box plays this one.
  std::string itemSound = "wbn.s_click";
};

}  // namespace games::arithcover
