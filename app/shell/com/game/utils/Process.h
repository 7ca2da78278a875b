#pragma once
// The shell's frame ticker: one hidden tick source hooked to the runtime's
// per-frame notice, calling an ordered list of handlers. A function is known
// by the key it was added with, so removeHandler can find every copy.
#include <cstdint>
#include <functional>
#include <vector>

#include "rt/display/Sprite.h"

namespace shell::com::game::utils {

class Process {
 public:
  using Handler = std::function<void()>;
  static Process& I();
  ~Process() { reset(); }

  // Starts calling the handlers on every tick; a second call does nothing.
  void start();
  bool running() const { return running_; }
  // Appends, even when the key is there already.
  void addHandler(const void* key, Handler fn);
  // Removes every registration of the key; nothing when it has none.
  void removeHandler(const void* key);
  std::size_t count(const void* key) const;
  // Tests: stop and forget every handler.
  void reset();

 private:
  struct Entry {
    std::uint64_t serial;
    const void* key;
    Handler fn;
  };
  void tick(rt::Event&);
  rt::Ref<rt::Sprite> source_;
  std::vector<Entry> handlers_;
  std::uint64_t nextSerial_ = 1;
  bool running_ = false;
};

}  // namespace shell::com::game::utils
