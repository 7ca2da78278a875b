#pragma once
// For a run through every screen of a game that checks its skins hold every
// child the code names: waiting for a scene of a class, and the framework's
// reports in the trace (a child missing or of another type), and the exit
// confirmation opened and declined on the way.
#include <string>
#include <vector>

#include "framework/Framework.h"
#include "rt/native/DebugLog.h"
#include "testkit/StubStage.h"

namespace testkit {

// Frames (at most limit) until the current scene is a T: it, or null.
template <class T>
T* waitForScene(StubStage& s, int limit = 24 * 30) {
  auto now = [] { return dynamic_cast<T*>(framework::manager::SceneManager::I()->scene()); };
  for (int i = 0; i < limit && !now(); ++i) s.frames(1);
  return now();
}

// The game box's back button, then no on the exit confirmation: true when the
// confirmation opened and closed again.
inline bool declineExit(StubStage& s) {
  using namespace framework;
  rt::Ref<display::gameBox::GameBox> box = manager::GameBoxManager::I()->gameBox;
  if (!box) return false;
  s.tapObject(box->back_btn->content.get());
  s.frames(12);
  auto* exit = dynamic_cast<display::box::BoxExit*>(manager::BoxManager::I()->box());
  if (!exit) return false;
  s.tapObject(exit->no_btn.get());
  s.frames(12);
  return manager::BoxManager::I()->box() == nullptr;
}

// The lines of the trace that the framework wrote ("framework: ...").
inline std::vector<std::string> frameworkReports() {
  std::vector<std::string> r;
  for (const std::string& line : rt::native::DebugLog::lines())
    if (line.rfind("framework: ", 0) == 0) r.push_back(line);
  return r;
}

}  // namespace testkit
