#pragma once
// Cross-promotion as the shell reaches it. This first form records every
// call (in calls() and the native call log); the promotion module replaces it.
#include <string>
#include <vector>

#include "rt/display/Stage.h"

namespace promotion::spread {

class SpreadManager {
 public:
  static SpreadManager& I();
  // Acts on the first call only.
  void init(rt::Stage* stage, rt::Stage* secondStage, const std::string& list, int showsPerDay = -1);
  void show(int id = 0, bool must = false);

  bool started() const { return started_; }
  const std::vector<std::string>& calls() const { return calls_; }
  static void reset();

 private:
  void record(const std::string& line);
  bool started_ = false;
  std::vector<std::string> calls_;
};

}  // namespace promotion::spread
