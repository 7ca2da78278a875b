#pragma once
// A run through a game's screens in a stub host, for the check that every
// child the game names is in its skins: waiting for a scene, the exit
// confirmation opened and declined, and the trace's reports of a missing or
// mistyped skin child ("framework: ..." lines).
#include <string>
#include <vector>

#include "framework/display/ui/UISceneBase.h"
#include "testkit/StubStage.h"

namespace testkit {

class ScreenRun {
 public:
  // Clears the trace: what childFaults() reads starts here.
  explicit ScreenRun(StubStage& stage);

  // Frames until the scene on show is a T, at most maxFrames; the scene, or null.
  template <class T>
  T* waitFor(int maxFrames = 24 * 30) {
    for (int i = 0; i < maxFrames && !dynamic_cast<T*>(scene()); ++i) stage_.frames(1);
    return dynamic_cast<T*>(scene());
  }
  // The game box's back button, then no on the exit confirmation: true when
  // the confirmation opened and closed again.
  bool declineExit();
  // The trace's reports of skin children since the run began.
  static std::vector<std::string> childFaults();

 private:
  static framework::display::ui::UISceneBase* scene();
  StubStage& stage_;
};

}  // namespace testkit
