/*
 * Plays the surrounding application for the framework tests, with no real storage or display of
 * its own. The constructor registers one handler for six event types before launch adds the game,
 * so nothing sent during init is missed.
 */
#include "StubHost.h"

StubHost::StubHost() {
  for (const std::string& t :
       {kva::KvaGameEvent::EXIT_GAME, kva::KvaGameEvent::READ_DATA, kva::KvaGameEvent::SAVE_DATA,
        kva::KvaGameEvent::SHOW_TIPS, kva::KvaGameEvent::SHOW_SHARE_BUTTON, kva::KvaGameEvent::HIDE_SHARE_BUTTON})
    addEventListener(t, this, &StubHost::onEvent, true);
}

void StubHost::launch(rt::Ref<framework::display::GameMain> g, bool callInit) {
  game = g;
  addChild(g);
  if (callInit) g->init("job", "lib2/que/", rt::Value::map());
}

void StubHost::end() {
  if (!game) return;
  // Taking the reference out first leaves the member empty, so an exit event raised during destroy
  // returns at the guard above.
  rt::Ref<framework::display::GameMain> g = std::move(game);
  g->destroy();
  removeChild(g.get());
}

void StubHost::onEvent(kva::KvaGameEvent& e) {
  const std::string& t = e.type();
  // Relies on the type starting with NAME.
  std::string shortName = t.substr(kva::KvaGameEvent::NAME.size());
  log.push_back(shortName);
  if (t == kva::KvaGameEvent::EXIT_GAME) {
    end();  // on every exit request
  } else if (t == kva::KvaGameEvent::SAVE_DATA) {
    slots["slot"] = e.data[0].toText();
    e.data[1].call();
  } else if (t == kva::KvaGameEvent::READ_DATA) {
    auto it = slots.find("slot");
    e.data[0].call(it == slots.end() ? rt::Value() : rt::Value(it->second));
  } else if (t == kva::KvaGameEvent::SHOW_SHARE_BUTTON) {
    shareScore = static_cast<int>(e.data.toInt());
  }
}
