/*
 * Keeps a shared list of functions, each tagged with an owner pointer, and calls them on
 * ENTER_FRAME between start() and stop().
 */
#include "leaderboard/rankUI/utils/Process.h"

#include <algorithm>
#include <memory>

#include "rt/core/Singletons.h"

namespace leaderboard::rankUI::utils {

namespace {
std::unique_ptr<Process>& slot() {
  static auto* s = new std::unique_ptr<Process>();
  return *s;
}
}  // namespace

Process& Process::I() {
  return *rt::singletons::own(
      slot(), [] { return std::make_unique<Process>(); }, [] { slot().reset(); }, 0);
}

Process::~Process() {
  if (ticker_ && listener_) ticker_->removeEventListener(listener_);
}

void Process::start() {
  if (running_) return;
  running_ = true;
  if (!ticker_) ticker_ = rt::make<rt::EventDispatcher>();
  if (!listener_) listener_ = ticker_->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { frame(); });
}

void Process::stop() {
  if (!running_) return;
  running_ = false;
  if (ticker_ && listener_) ticker_->removeEventListener(listener_);
  // start() subscribes only while this is 0, so clearing it lets a stopped list be started again.
  listener_ = 0;
}

void Process::addHandler(const void* owner, std::function<void()> fun) { list_.push_back({owner, std::move(fun)}); }

void Process::removeHandler(const void* owner) {
  list_.erase(std::remove_if(list_.begin(), list_.end(), [owner](auto& e) { return e.first == owner; }), list_.end());
}

void Process::frame() {
  // Handlers may add or remove entries while running, so the loop walks a copy; an entry removed
  // during a frame can still run in it.
  auto copy = list_;
  for (auto& [o, f] : copy) f();
}

}  // namespace leaderboard::rankUI::utils
