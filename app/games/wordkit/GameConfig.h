#pragma once
// Everything in which the seven word games' kit pieces differ.
#include <functional>
#include <string>
#include <vector>

#include "framework/utils/ClassRef.h"
#include "games/wordkit/BookVO.h"
#include "games/wordkit/GameState.h"
#include "games/wordkit/Pick.h"
#include "games/wordkit/UnitDraw.h"

namespace games::wordkit {

struct GameConfig {
  enum class Help { None, Scene, Box };

  std::string title;   // "skarnow"
  std::string prefix;  // "skn"
  int gameId = 0;      // catalogue id
  LibraryKind library = LibraryKind::Word;
  BookVO defaultBook;
  PickRule pick = PickRule::All;  // word library only
  std::size_t minWords = 1;       // word library: fewer records fail like an unreadable unit
  bool levels = false;            // difficulty buttons "level1".. on the cover
  Help help = Help::None;
  std::string coverSkin;            // prefix + ".scene_cover"
  std::string endSkin;              // prefix + ".scene_end"
  std::vector<std::string> sounds;  // played by name; the title sound among them

  std::function<GameState*()> state;  // the game's GameSingleton
  std::function<void()> dropState;    // its static destory()
  framework::utils::ClassRef cover, game, helpClass;

  std::string titleSound() const { return prefix + ".s_game_name"; }
};

}  // namespace games::wordkit
