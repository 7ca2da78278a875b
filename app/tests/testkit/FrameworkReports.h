#pragma once
// For a run through every screen of a game that checks its skins hold every
// child the code names: waiting for a scene of a class, and the framework's
// reports in the trace (a child missing or of another type).
#include <string>
#include <vector>

#include "framework/manager/SceneManager.h"
#include "rt/native/DebugLog.h"
#include "testkit/StubStage.h"

namespace testkit {

// Frames (at most limit) until the current scene is a T: it, or null.
template <class T>
T* waitForScene(StubStage& s, int limit = 24 * 10) {
  auto now = [] { return dynamic_cast<T*>(framework::manager::SceneManager::I()->scene()); };
  for (int i = 0; i < limit && !now(); ++i) s.frames(1);
  return now();
}

// The lines of the trace that the framework wrote ("framework: ...").
inline std::vector<std::string> frameworkReports() {
  std::vector<std::string> r;
  for (const std::string& line : rt::native::DebugLog::lines())
    if (line.rfind("framework: ", 0) == 0) r.push_back(line);
  return r;
}

}  // namespace testkit
