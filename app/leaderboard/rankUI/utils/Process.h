#pragma once
// A per-frame list of functions; nothing in this app starts it.
#include <functional>
#include <vector>

#include "rt/events/EventDispatcher.h"

namespace leaderboard::rankUI::utils {

class Process {
 public:
  static Process& I();
  bool running() const { return running_; }
  void start();
  void stop();
  // A function may stand more than once; owner identifies it for removal.
  void addHandler(const void* owner, std::function<void()> fun);
  void removeHandler(const void* owner);
  std::size_t size() const { return list_.size(); }
  ~Process();

 private:
  void frame();
  bool running_ = false;
  std::vector<std::pair<const void*, std::function<void()>>> list_;
  rt::Ref<rt::EventDispatcher> ticker_;
  rt::ListenerId listener_ = 0;
};

}  // namespace leaderboard::rankUI::utils
