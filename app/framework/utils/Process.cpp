/*
 * Runs registered callbacks once per ENTER_FRAME event, heard through a dispatcher that the shared
 * ticker makes for itself on the first start. Starting and stopping attach and detach that one
 * listener and announce RESUME_GAME or PAUSE_GAME, while the handler list stays as it is across a
 * pause. List entries are shared with the frame pass in progress, so a removal made by a handler
 * reaches that pass through a flag on the entry.
 */
#include "framework/utils/Process.h"

#include <memory>

#include "framework/event/GameEvent.h"
#include "framework/event/GameEventDispatcher.h"
#include "rt/core/Singletons.h"
#include "rt/events/EventDispatcher.h"

namespace framework::utils {

namespace {
// The holder is allocated once and never freed, so no static destructor releases the ticker at
// program exit.
rt::Ref<Process>& slot() {
  static auto* s = new rt::Ref<Process>();
  return *s;
}
}  // namespace

Process::Process() = default;
Process::~Process() { detach(); }

rt::Ref<Process> Process::I() {
  return rt::singletons::own(
      slot(), [] { return rt::make<Process>(); }, &Process::destory);
}

Process* Process::peek() { return slot().get(); }

void Process::destory() {
  // This reference keeps the ticker alive while stop() sends its event and until the slot has been
  // emptied.
  rt::Ref<Process> p = slot();
  if (!p) return;
  p->stop();
  p->detach();
  slot().reset();
}

void Process::start() {
  if (running) return;
  running = true;
  if (!attached_) {
    if (!source_) source_ = rt::make<rt::EventDispatcher>();
    source_->addEventListener(rt::Event::ENTER_FRAME, this, &Process::tick);
    attached_ = true;
  }
  event::GameEventDispatcher::send(event::GameEvent::RESUME_GAME);
}

void Process::stop() {
  if (!running) return;
  // Cleared before the event goes out, so a listener that calls stop() again returns at once and
  // no second PAUSE_GAME is sent.
  running = false;
  detach();
  event::GameEventDispatcher::send(event::GameEvent::PAUSE_GAME);
}

void Process::detach() {
  if (attached_ && source_) source_->removeEventListener(rt::Event::ENTER_FRAME, this, &Process::tick);
  attached_ = false;
}

void Process::addHandler(const void* key, std::function<void()> fn, rt::Ref<rt::Object> pin) {
  Key k;
  k.obj = key;
  add(k, std::move(fn), std::move(pin));
}

void Process::removeHandler(const void* key) {
  Key k;
  k.obj = key;
  remove(k);
}

void Process::add(const Key& k, std::function<void()> fn, rt::Ref<rt::Object> pin) {
  auto e = std::make_shared<Entry>();
  e->key = k;
  e->fn = std::move(fn);
  e->pin = std::move(pin);
  handlers_.push_back(std::move(e));
}

void Process::remove(const Key& k) {
  // Drops every entry with an equal key, so one call undoes repeated registrations. The flag is
  // needed because a running pass iterates over its own copy of the list.
  std::vector<std::shared_ptr<Entry>> kept;
  for (auto& e : handlers_) {
    if (e->key == k) e->removed = true;
    else kept.push_back(e);
  }
  handlers_.swap(kept);
}

std::size_t Process::handlerCount() const { return handlers_.size(); }

void Process::tick(rt::Event&) {
  if (!running) return;
  // A handler may release the last outside reference to the ticker; this one keeps it valid to the
  // end of the pass.
  rt::Ref<Process> self(this);
  // Handlers added during the pass run from the next frame.
  std::vector<std::shared_ptr<Entry>> pass = handlers_;
  for (auto& e : pass) {
    // Both conditions are read again before each handler: one that stops the ticker also silences
    // the handlers after it in the same frame.
    if (e->removed || !running) continue;
    rt::Ref<rt::Object> keep = e->pin;
    e->fn();
  }
}

}  // namespace framework::utils
