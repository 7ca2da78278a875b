#pragma once
// A run through a game's screens in a stub host, for the check that its skins
// hold every child its code names: the framework reports a missing or mistyped
// child as a "framework: " line in the trace (rt::native::DebugLog).
#include <string>
#include <vector>

#include "framework/display/ui/UISceneBase.h"
#include "testkit/StubStage.h"

namespace testkit {

// The running game's scene, or null.
framework::display::ui::UISceneBase* currentScene();

// Frames until the scene is a T, at most limit; that scene, or null.
template <class T>
T* awaitScene(StubStage& stage, int limit = 24 * 10) {
  for (int i = 0; i < limit && !dynamic_cast<T*>(currentScene()); ++i) stage.frames(1);
  return dynamic_cast<T*>(currentScene());
}

// The trace's "framework: " lines since rt::native::DebugLog::clear().
std::vector<std::string> lookupFaults();

}  // namespace testkit
