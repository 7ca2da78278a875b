#pragma once
// The simulated device: facts from a profile, full-screen and aspect-ratio
// control, and orientation notices on the stage. On the desktop full screen
// is the window (the stage keeps its size) and a rotation only changes the
// orientation text; tests rotate with simulateRotation.
#include <string>

#include "rt/display/Stage.h"
#include "rt/native/DeviceProfile.h"

namespace rt::native {

class Device {
 public:
  static void setProfile(const DeviceProfile& p);
  static const DeviceProfile& profile();
  static const std::string& version();
  static const std::string& os();
  static const std::string& language();
  static bool supportsOrientationChange();

  // On the current runtime's stage.
  static void setDisplayState(StageDisplayState s);
  // "landscape" or "portrait": swaps the stage's width and height when it
  // has the other aspect (dispatching "resize"); anything else is logged only.
  static void setAspectRatio(const std::string& ratio);
  static const std::string& aspectRatio();

  static const std::string& orientation();
  // Sends "orientationChanging" (cancellable) on the stage; unless it was
  // refused, takes the new orientation and sends "orientationChange".
  // Returns true when the rotation took place.
  static bool simulateRotation(const std::string& afterOrientation);

  // Back to the android profile, "default" orientation, no aspect ratio.
  static void reset();
};

}  // namespace rt::native
