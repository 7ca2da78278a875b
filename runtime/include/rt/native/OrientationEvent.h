#pragma once
// Stage orientation notices. "orientationChanging" is cancellable (the app
// refuses a rotation with preventDefault); "orientationChange" follows when
// the rotation took place.
#include <string>

#include "rt/events/Event.h"

namespace rt::native {

namespace StageOrientation {
constexpr const char* DEFAULT = "default";
constexpr const char* UPSIDE_DOWN = "upsideDown";
constexpr const char* ROTATED_LEFT = "rotatedLeft";
constexpr const char* ROTATED_RIGHT = "rotatedRight";
constexpr const char* UNKNOWN = "unknown";
bool valid(const std::string& o);
}  // namespace StageOrientation

class OrientationEvent : public Event {
 public:
  static constexpr const char* ORIENTATION_CHANGING = "orientationChanging";
  static constexpr const char* ORIENTATION_CHANGE = "orientationChange";

  OrientationEvent(std::string type, std::string beforeOrientation, std::string afterOrientation)
      : Event(type, false, type == ORIENTATION_CHANGING), before_(std::move(beforeOrientation)),
        after_(std::move(afterOrientation)) {}
  const std::string& beforeOrientation() const { return before_; }
  const std::string& afterOrientation() const { return after_; }

 private:
  std::string before_, after_;
};

}  // namespace rt::native
