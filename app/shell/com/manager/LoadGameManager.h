#pragma once
// Turns a catalogue entry into a running game. Until the games are part of
// the app no entry has an entry class, so every launch shows the failure tip.
#include <functional>
#include <map>
#include <utility>

#include "shell/com/vo/PlayVO.h"
#include "rt/display/DisplayObject.h"

namespace shell::com::manager {

class LoadGameManager {
 public:
  using Maker = std::function<rt::Ref<rt::DisplayObject>()>;
  static LoadGameManager& I();

  // rHand runs right after the game root was made; fHand is never called.
  void loadGame(const vo::PlayVO* playVO, std::function<void()> rHand = nullptr,
                std::function<void()> fHand = nullptr);
  // The entry class of (type, id), if any.
  const Maker* entryClass(int type, int id) const;

 private:
  std::map<std::pair<int, int>, Maker> entries_;
};

}  // namespace shell::com::manager
