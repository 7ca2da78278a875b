/*
 * Carries one game at a time through its life: launch adds and starts it, each event it sends is
 * logged, and an exit request or a direct call to end destroys and removes it.
 */
#include "StubHost.h"

StubHost::StubHost() {
  for (const std::string& t : {kva::KvaGameEvent::EXIT_GAME, kva::KvaGameEvent::READ_DATA, kva::KvaGameEvent::SAVE_DATA,
                               kva::KvaGameEvent::SHOW_TIPS, kva::KvaGameEvent::SHOW_SHARE_BUTTON,
                               kva::KvaGameEvent::HIDE_SHARE_BUTTON})
    addEventListener(t, this, &StubHost::onEvent, true);
}

void StubHost::launch(rt::Ref<framework::display::GameMain> g, const rt::Value& data, const std::string& quePath) {
  game = g;
  // The game joins the host before init, so events it sends while starting already pass through
  // the host's capture listeners.
  addChild(g);
  g->init("job", quePath, data);
}

void StubHost::end() {
  if (!game) return;
  // Moving the reference out clears the member first, so an exit request sent during destroy finds
  // no game and returns. The local reference keeps the game alive until it is removed.
  rt::Ref<framework::display::GameMain> g = std::move(game);
  g->destroy();
  removeChild(g.get());
}

std::vector<std::string> StubHost::types() const {
  std::vector<std::string> out;
  for (auto& r : requests) out.push_back(r.type);
  return out;
}

void StubHost::onEvent(kva::KvaGameEvent& e) {
  requests.push_back({e.type().substr(kva::KvaGameEvent::NAME.size()), e.data});
  if (e.type() == kva::KvaGameEvent::EXIT_GAME) end();
}
