/*
 * Listens on the game's event bus from construction to destruction and appends one timed entry for
 * each event it notes, so a test can ask later what happened, when and in which order. Turns,
 * throws and stops share one handler, while tips and boxes have their own, which read the class
 * and text from the event's data. A journal sees nothing sent before it was made, so it must exist
 * before the moves under test.
 */
#pragma once
// A journal of a race's turns, throws, stops, cut-scenes, tips and boxes on
// the virtual clock, and the moves a test makes for the people.
#include <string>
#include <vector>

#include "framework/Framework.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/display/EffectTips.h"
#include "games/hoddrim/display/Player.h"
#include "rt/time/Runtime.h"

namespace hdmtest {

struct Entry {
  std::int64_t at;
  std::string what;  // "turn", "throw", "stop", "tip", "box"
  long value;        // turn index, throw, the piece's step, or 0
  std::string text;  // tip text or box class
};

class Journal {
 public:
  Journal() {
    using games::hoddrim::GameSingleton;
    auto bus = framework::event::GameEventDispatcher::I();
    // Makes a handler for one kind of entry. A piece as the event's data gives its step, other
    // data its integer value.
    auto note = [this](const char* what) {
      return [this, what](rt::Event& e) {
        auto& ge = static_cast<framework::event::GameEvent&>(e);
        long v = 0;
        if (auto* p = ge.data.as<games::hoddrim::display::Player>()) v = p->step;
        else v = static_cast<long>(ge.data.toInt());
        entries.push_back({rt::getTimer(), what, v, ""});
      };
    };
    ids_.push_back(bus->addEventListener(GameSingleton::CHANGE_PLAYER, note("turn"), false, 100));
    ids_.push_back(bus->addEventListener(GameSingleton::END_DICE, note("throw"), false, 100));
    ids_.push_back(bus->addEventListener(GameSingleton::END_RUN, note("stop"), false, 100));
    ids_.push_back(bus->addEventListener(
        framework::event::GameEvent::SHOW_EFFECT,
        [this](rt::Event& e) {
          auto* vo = static_cast<framework::event::GameEvent&>(e).data.as<framework::event::vo::ShowEffectVO>();
          // Other effects are passed over. A tip's text is the second element if its data is a
          // list, else the data itself.
          if (vo && vo->effectName == framework::utils::classOf<games::hoddrim::display::EffectTips>())
            entries.push_back({rt::getTimer(), "tip", 0, vo->data.isList() ? vo->data[1].toText() : vo->data.toText()});
        },
        false, 100));
    ids_.push_back(bus->addEventListener(
        framework::event::GameEvent::SHOW_BOX,
        [this](rt::Event& e) {
          auto* vo = static_cast<framework::event::GameEvent&>(e).data.as<framework::event::vo::ShowBoxVO>();
          if (vo) entries.push_back({rt::getTimer(), "box", 0, vo->boxName.name});
        },
        false, 100));
  }
  // The handlers hold `this`, so they must be gone before the journal is; the bus may have ended
  // earlier, hence the null check.
  ~Journal() {
    if (auto* bus = framework::event::GameEventDispatcher::peek())
      for (auto id : ids_) bus->removeEventListener(id);
  }
  // A copy would hold the same ids and take off the original's listeners when destroyed.
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  std::vector<Entry> of(const std::string& what) const {
    std::vector<Entry> out;
    for (auto& e : entries)
      if (e.what == what) out.push_back(e);
    return out;
  }
  // Null if there is none; the pointer is good only until `entries` next changes.
  const Entry* last(const std::string& what) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      if (it->what == what) return &*it;
    return nullptr;
  }
  std::vector<Entry> entries;

 private:
  std::vector<rt::ListenerId> ids_;
};

}  // namespace hdmtest
