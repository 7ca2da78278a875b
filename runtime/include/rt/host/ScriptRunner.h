#pragma once
// Plays a Script on a HeadlessHost. Files named by shot, dump and log are
// relative to the working folder. The run stops early when the app exits.
#include <string>

#include "rt/host/HeadlessHost.h"
#include "rt/host/Script.h"

namespace rt {
class DisplayObject;
}

namespace rt::host {

class ScriptRunner {
 public:
  explicit ScriptRunner(HeadlessHost& host) : host_(host) {}
  // 0 at the end of the script, the app's code when it exited, 2 and error
  // ("line N: ...") when a command failed.
  int run(const Script& s, std::string* error);

  // The first visible object, in display order from the back, whose
  // instance, symbol or class name is name; null when none.
  static DisplayObject* findVisible(DisplayObject& root, const std::string& name);
  // "# debug log", its lines, "# native calls", the call log, "# sounds" and the recorded plays.
  std::string logText() const;

 private:
  bool step(const ScriptCommand& c, std::string* error);
  HeadlessHost& host_;
};

}  // namespace rt::host
