#pragma once
// A host for one game in a test: a container that hears the host-game events
// in the capture phase, records every request, keeps one save slot (a read is
// answered at once from it) and ends the game on an exit request.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/display/GameMain.h"
#include "kva/KvaGameEvent.h"
#include "rt/display/Sprite.h"

namespace testkit {

class StubHost : public rt::Sprite {
 public:
  StubHost();
  // Adds the game's root to this container and calls its init.
  void launch(rt::Ref<framework::display::GameMain> game, const std::string& quePath = "lib2/que/",
              const rt::Value& data = rt::Value::map());
  void end();
  // Requests of that type (after "KVA_GAME_") so far.
  int count(const std::string& type) const;

  rt::Ref<framework::display::GameMain> game;
  std::string gameId = "job";                               // the first argument of init
  std::vector<std::pair<std::string, rt::Value>> requests;  // type after "KVA_GAME_", data
  std::optional<std::string> slot;                          // the game's save slot: none until a save

 private:
  void onEvent(kva::KvaGameEvent& e);
};

}  // namespace testkit
