#pragma once
// A host for a word game: a container that hears the host-game events in the
// capture phase, records them, and ends the game on an exit request.
#include <string>
#include <vector>

#include "framework/display/GameMain.h"
#include "kva/KvaGameEvent.h"
#include "rt/display/Sprite.h"

class StubHost : public rt::Sprite {
 public:
  StubHost();
  void launch(rt::Ref<framework::display::GameMain> game, const rt::Value& data = rt::Value::map(),
              const std::string& quePath = "lib2/que/");
  void end();

  rt::Ref<framework::display::GameMain> game;
  struct Request {
    std::string type;  // after "KVA_GAME_"
    rt::Value data;
  };
  std::vector<Request> requests;
  std::vector<std::string> types() const;

 private:
  void onEvent(kva::KvaGameEvent& e);
};
