/*
 * Turns the games' requests to their host into KvaGameEvent objects dispatched on the root.
 * Answers come back through callbacks packed into the event data, wrapped so that they run in the
 * scope of the game that asked. Without a root nothing is dispatched, so a callback given to save
 * or load is not called.
 */
#include "framework/vo/AppVO.h"

#include "kva/KvaGameEvent.h"
#include "rt/core/Scope.h"

namespace framework::vo {

// A root that is missing, has no parent or sits directly on the stage gives false; any other
// parent counts as a host.
bool AppVO::LOADED() {
  rt::DisplayObjectContainer* root = ROOT.get();
  if (!root) return false;
  rt::DisplayObjectContainer* parent = root->parent();
  return parent != nullptr && dynamic_cast<rt::Stage*>(parent) == nullptr;
}

rt::Point AppVO::CENTER_POINT() { return {STAGE_WIDTH / 2.0, STAGE_HEIGHT / 2.0}; }

void AppVO::send(const std::string& type, const rt::Value& data) {
  rt::Ref<rt::DisplayObjectContainer> root = ROOT.lock();
  if (root) root->dispatchEvent(rt::make<kva::KvaGameEvent>(type, data));
}

namespace {
// The host calls back from its own listener; run the game's callback inside
// the game's scope so whatever it starts is ended with the game.
template <class F>
rt::Value inGameScope(F fn) {
  // The scope is recorded when the request is made, not when the answer arrives. An answer that
  // comes after that game has ended is dropped, even if another game is running by then.
  rt::scope::Id sc = rt::scope::current();
  return rt::Value(rt::Callback([sc, fn](const rt::Value& v) {
    if (!rt::scope::alive(sc)) return;
    rt::scope::Guard g(sc);
    fn(v);
  }));
}
}  // namespace

void AppVO::save(const std::string& d, std::function<void()> callback) {
  // The event data has two elements in either case; without a callback the second is an empty
  // value.
  rt::Value cb;
  if (callback) cb = inGameScope([callback](const rt::Value&) { callback(); });
  send(kva::KvaGameEvent::SAVE_DATA, rt::Value::list({rt::Value(d), cb}));
}

void AppVO::load(std::function<void(const rt::Value&)> callback) {
  rt::Value cb;
  if (callback) cb = inGameScope(callback);
  send(kva::KvaGameEvent::READ_DATA, rt::Value::list({cb}));
}

void AppVO::showTips(const std::string& str) { send(kva::KvaGameEvent::SHOW_TIPS, rt::Value(str)); }

void AppVO::exitGame() { send(kva::KvaGameEvent::EXIT_GAME); }

void AppVO::showShareButton(int score) { send(kva::KvaGameEvent::SHOW_SHARE_BUTTON, rt::Value(score)); }

void AppVO::hideShareButton() { send(kva::KvaGameEvent::HIDE_SHARE_BUTTON); }

}  // namespace framework::vo
