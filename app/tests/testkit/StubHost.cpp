/*
 * Plays the part of the host towards one game: launch() puts the game under this container, and
 * the requests the game dispatches arrive at onEvent(). Each request is recorded first and then
 * answered on the spot, inside the game's own dispatch, so a callback runs before the game's call
 * returns. A saved string lives in slot and outlasts the game, which lets a test launch again with
 * the same save.
 */
#include "testkit/StubHost.h"

#include <algorithm>

namespace testkit {

StubHost::StubHost() {
  // The last argument asks for the capture phase: the container hears an event on its way down to
  // the game, whether or not it bubbles.
  for (const std::string& t :
       {kva::KvaGameEvent::EXIT_GAME, kva::KvaGameEvent::READ_DATA, kva::KvaGameEvent::SAVE_DATA,
        kva::KvaGameEvent::SHOW_TIPS, kva::KvaGameEvent::SHOW_SHARE_BUTTON, kva::KvaGameEvent::HIDE_SHARE_BUTTON})
    addEventListener(t, this, &StubHost::onEvent, true);
}

void StubHost::launch(rt::Ref<framework::display::GameMain> g, const std::string& quePath, const rt::Value& data) {
  // The field and the parent are set before init, so a request made during init already reaches
  // this host, and an exit request finds the game to end.
  game = g;
  addChild(g);
  g->init(gameId, quePath, data);
}

void StubHost::end() {
  if (!game) return;
  // The game is moved out of the field before destroy(), so an exit request made while it is torn
  // down finds no game and returns. The local Ref keeps the object alive until it has left the
  // container.
  rt::Ref<framework::display::GameMain> g = std::move(game);
  g->destroy();
  removeChild(g.get());
}

int StubHost::count(const std::string& type) const {
  return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](auto& r) { return r.first == type; }));
}

void StubHost::onEvent(kva::KvaGameEvent& e) {
  // Recorded before the answer, so requests made from within a callback come after this one in the
  // list.
  requests.push_back({e.type().substr(kva::KvaGameEvent::NAME.size()), e.data});
  if (e.type() == kva::KvaGameEvent::READ_DATA) {
    // Without a save the callback still runs, with an empty value, so the game is not left
    // waiting.
    if (e.data[0].isCallback()) e.data[0].call(slot ? rt::Value(*slot) : rt::Value());
  } else if (e.type() == kva::KvaGameEvent::SAVE_DATA) {
    // The slot is filled before the callback is called, so a read made from the callback already
    // gets the new save.
    slot = e.data[0].str();
    if (e.data[1].isCallback()) e.data[1].call();
  } else if (e.type() == kva::KvaGameEvent::EXIT_GAME) {
    end();
  }
}

}  // namespace testkit
