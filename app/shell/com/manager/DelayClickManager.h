#pragma once
// The child's reaction time after a game's result: from the share request to
// the next press anywhere on the stage. Its mean sets how long the app waits
// before it asks for the full-screen advertisement.
#include <cstdint>
#include <optional>
#include <vector>

#include "rt/events/EventDispatcher.h"

namespace rt {
class Stage;
}

namespace shell::com::manager {

class DelayClickManager {
 public:
  static constexpr int MIN_SAMPLE = 50;
  static constexpr int MAX_SAMPLE = 5000;
  static constexpr std::size_t KEEP = 11;
  static DelayClickManager& I();

  // Samples in ms, oldest first; none until the first sample or the save file.
  std::optional<std::vector<int>> data;

  // Stamps the millisecond clock.
  void start();
  // Takes the sample since the stamp (50 to 5000 ms kept), then rewrites the save file.
  void stop();
  // 1000 with fewer than 5 samples, else their mean, fraction cut off.
  int delay() const;

  // Calls stop() on the next pointer press anywhere on the stage; a second
  // request before that press adds no second listener.
  void stopOnNextPress(rt::Stage& stage);
  bool waitingForPress() const { return pressListener_ != 0; }

  // Tests: no samples, no stamp, no listener.
  static void reset();

 private:
  std::int64_t stamp_ = 0;
  bool started_ = false;
  rt::Weak<rt::Stage> stage_;
  rt::ListenerId pressListener_ = 0;
};

}  // namespace shell::com::manager
