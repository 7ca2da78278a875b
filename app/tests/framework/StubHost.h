#pragma once
// A host for the fixture game: a container that hears the host-game events
// in the capture phase, keeps one save slot and ends the game on every exit.
#include <map>
#include <string>
#include <vector>

#include "framework/display/GameMain.h"
#include "kva/KvaGameEvent.h"
#include "rt/display/Sprite.h"

class StubHost : public rt::Sprite {
 public:
  StubHost();
  // Adds the root to this container and calls init.
  void launch(rt::Ref<framework::display::GameMain> game, bool callInit = true);
  void end();

  rt::Ref<framework::display::GameMain> game;
  std::vector<std::string> log;
  std::map<std::string, std::string> slots;
  int shareScore = -2;

 private:
  void onEvent(kva::KvaGameEvent& e);
};
