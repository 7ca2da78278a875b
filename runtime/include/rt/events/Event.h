/*
 * Carries one notification to its listeners. The creator fixes the type, bubbling and
 * cancelability, while EventDispatcher, as a friend, can write the phase and both targets, which
 * have no public setter. Listeners answer by raising the stop flags or calling preventDefault, and
 * the getters report the result. No public method lowers a raised flag.
 */
#pragma once
#include <string>

#include "rt/core/Object.h"

namespace rt {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event : public Object {
 public:
  // Event types the runtime itself dispatches.
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* EXITING = "exiting";
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* CHANGE = "change";
  static constexpr const char* CANCEL = "cancel";

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }
  EventPhase eventPhase() const { return phase_; }

  void stopPropagation() { stopped_ = true; }
  // Raises both flags, so code that tests just propagationStopped sees this stop too;
  // stopPropagation leaves stoppedNow_ as it was.
  void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
  bool propagationStopped() const { return stopped_; }
  bool immediatePropagationStopped() const { return stoppedNow_; }
  void preventDefault() {
    // Ignored on a non-cancelable event: with the default cancelable = false, isDefaultPrevented
    // stays false after this call.
    if (cancelable_) prevented_ = true;
  }
  bool isDefaultPrevented() const { return prevented_; }

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  bool cancelable_;
  bool stopped_ = false;
  bool stoppedNow_ = false;
  bool prevented_ = false;
  EventPhase phase_ = EventPhase::None;
  // Raw pointers that keep nothing alive; both are null in a newly made event.
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace rt
