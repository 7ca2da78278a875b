#pragma once
// Turns a catalogue entry into a running game: makes its built-in entry class
// (GameEntryTable) and asks for the game host screen; an entry without one
// shows the failure tip.
#include <functional>
#include <map>
#include <utility>

#include "rt/display/DisplayObject.h"
#include "shell/com/manager/GameEntryTable.h"
#include "shell/com/vo/PlayVO.h"

namespace shell::com::manager {

class LoadGameManager {
 public:
  using Maker = GameEntryTable::Maker;
  static LoadGameManager& I();

  // rHand runs right after the game root was made; fHand is never called.
  void loadGame(const vo::PlayVO* playVO, std::function<void()> rHand = nullptr, std::function<void()> fHand = nullptr);
  // The entry class of (type, id), if any.
  const Maker* entryClass(int type, int id) const;
  // Tests: hosts a test game under (type, id); a null maker removes the entry.
  void setEntryClass(int type, int id, Maker make);

 private:
  LoadGameManager();
  std::map<std::pair<int, int>, Maker> entries_;
};

}  // namespace shell::com::manager
