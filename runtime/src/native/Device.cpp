/*
 * Keeps a simulated device's profile, orientation and aspect ratio in one static State and applies
 * changes to the current stage. The getters return references into that state, so a later setter
 * or reset changes what they show. Without a Runtime, setAspectRatio still stores its value, while
 * simulateRotation leaves the orientation alone and returns false.
 */
#include "rt/native/Device.h"

#include "rt/native/CallLog.h"
#include "rt/native/OrientationEvent.h"
#include "rt/time/Runtime.h"

namespace rt::native {

namespace {
struct State {
  DeviceProfile profile = DeviceProfile::android();
  std::string orientation = StageOrientation::DEFAULT;
  std::string aspect;
};
State& state() {
  static State s;
  return s;
}
const char* stateName(StageDisplayState s) {
  switch (s) {
    case StageDisplayState::Normal: return "normal";
    case StageDisplayState::FullScreen: return "fullScreen";
    case StageDisplayState::FullScreenInteractive: return "fullScreenInteractive";
  }
  return "?";
}
}  // namespace

void Device::setProfile(const DeviceProfile& p) { state().profile = p; }
const DeviceProfile& Device::profile() { return state().profile; }
const std::string& Device::version() { return state().profile.version; }
const std::string& Device::os() { return state().profile.os; }
const std::string& Device::language() { return state().profile.language; }
bool Device::supportsOrientationChange() { return state().profile.supportsOrientationChange; }

void Device::setDisplayState(StageDisplayState s) {
  CallLog::append(std::string("device.setDisplayState ") + stateName(s));
  if (Runtime::exists()) Runtime::current().stage().setDisplayState(s);
}

void Device::setAspectRatio(const std::string& ratio) {
  CallLog::append("device.setAspectRatio " + ratio);
  state().aspect = ratio;
  if (!Runtime::exists()) return;
  Stage& st = Runtime::current().stage();
  int w = st.stageWidth(), h = st.stageHeight();
  // Swaps the sides only when the stage's shape contradicts the ratio: 480 by 800 becomes 800 by
  // 480 for "landscape". A square stage or any other word changes nothing.
  if ((ratio == "landscape" && h > w) || (ratio == "portrait" && w > h)) st.setSize(h, w);
}

const std::string& Device::aspectRatio() { return state().aspect; }
const std::string& Device::orientation() { return state().orientation; }

bool Device::simulateRotation(const std::string& after) {
  // A copy, because the stored orientation is overwritten before the second event needs the old
  // one.
  std::string before = state().orientation;
  CallLog::append("device.rotate " + before + " -> " + after);
  if (!Runtime::exists()) return false;
  Ref<Stage> st(&Runtime::current().stage());
  auto changing = make<OrientationEvent>(OrientationEvent::ORIENTATION_CHANGING, before, after);
  // A listener can refuse the rotation here; the orientation then stays and no ORIENTATION_CHANGE
  // follows.
  if (!st->dispatchEvent(changing)) {
    CallLog::append("device.rotate refused");
    return false;
  }
  // Stored first, so listeners asking for orientation() get the new value.
  state().orientation = after;
  st->dispatchEvent(make<OrientationEvent>(OrientationEvent::ORIENTATION_CHANGE, before, after));
  return true;
}

void Device::reset() { state() = State{}; }

}  // namespace rt::native
