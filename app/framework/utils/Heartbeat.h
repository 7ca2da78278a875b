/*
 * Runs a handler at a steady interval, driven by the shared Process that it registers with on
 * construction.
 */
#pragma once
// Calls a handler every `second` seconds counted in frame ticks.
#include <cstdint>
#include <functional>

#include "rt/core/Object.h"

namespace framework::utils {

class Heartbeat : public rt::Object {
 public:
  explicit Heartbeat(double second, std::function<void()> handle = nullptr, bool autoStart = true,
                     bool stopProcessWhenDestory = false);
  ~Heartbeat() override;

  bool pause() const { return pause_; }
  void setPause(bool v) { pause_ = v; }
  void destory();

  double second;
  std::function<void()> handle;

 private:
  void tick();
  // Starts at 1 so that a full period passes first: with a period of 24, the 24th unpaused tick
  // calls.
  std::uint64_t count_ = 1;
  bool pause_ = false;
  bool destoryed_ = false;
  bool stopProcessWhenDestory_;
};

}  // namespace framework::utils
