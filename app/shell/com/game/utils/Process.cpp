#include "shell/com/game/utils/Process.h"
#include "rt/core/Singletons.h"

#include <algorithm>
#include <memory>

namespace shell::com::game::utils {

namespace {
std::unique_ptr<Process>& slot() {
  static auto* s = new std::unique_ptr<Process>();
  return *s;
}
}  // namespace

Process& Process::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<Process>(new Process()); }, +[] { slot().reset(); }, 0);
}

void Process::start() {
  if (running_) return;
  running_ = true;
  source_ = rt::make<rt::Sprite>();
  source_->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event& e) { tick(e); });
}

void Process::addHandler(const void* key, Handler fn) { handlers_.push_back({nextSerial_++, key, std::move(fn)}); }

void Process::removeHandler(const void* key) {
  std::erase_if(handlers_, [&](const Entry& e) { return e.key == key; });
}

std::size_t Process::count(const void* key) const {
  return std::count_if(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.key == key; });
}

// Handlers added during a tick run from the next one; removed ones are not
// called later in this one (the handler may tear down its owner).
void Process::tick(rt::Event&) {
  std::vector<std::uint64_t> serials;
  serials.reserve(handlers_.size());
  for (auto& e : handlers_) serials.push_back(e.serial);
  for (std::uint64_t s : serials) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const Entry& e) { return e.serial == s; });
    if (it == handlers_.end()) continue;
    Handler fn = it->fn;  // a copy: the call may remove its own entry
    fn();
  }
}

void Process::reset() {
  if (source_) source_->removeAllEventListeners();
  source_.reset();
  handlers_.clear();
  running_ = false;
}

}  // namespace shell::com::game::utils
