/*
 * Carries pointer and key input to listeners as typed events. Both classes hand the type string to
 * Event and add values that are set at construction and then only read. EventDispatcher matches
 * listeners by that string, then skips a handler taking one of these classes when its dynamic_cast
 * fails, as for a plain Event sent as "click".
 */
#pragma once
#include "rt/events/Event.h"

namespace rt {

class DisplayObject;

class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* ROLL_OUT = "rollOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* CLICK = "click";

  MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown,
             DisplayObject* relatedObject = nullptr)
      : Event(std::move(type), bubbles, false), stageX_(stageX), stageY_(stageY), buttonDown_(buttonDown),
        related_(relatedObject) {}

  double stageX() const { return stageX_; }
  double stageY() const { return stageY_; }
  // The point in the target's own space.
  double localX() const;
  double localY() const;
  bool buttonDown() const { return buttonDown_; }
  DisplayObject* relatedObject() const { return related_; }

 private:
  double stageX_, stageY_;
  bool buttonDown_;
  // Plain pointer that keeps nothing alive: the object must outlive the event's dispatch. Null
  // when the sender names none.
  DisplayObject* related_;
};

class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";
  // Key events bubble in every case, whereas MouseEvent leaves that to its caller.
  KeyboardEvent(std::string type, unsigned keyCode, unsigned charCode = 0)
      : Event(std::move(type), true, true), keyCode_(keyCode), charCode_(charCode) {}
  unsigned keyCode() const { return keyCode_; }
  unsigned charCode() const { return charCode_; }

 private:
  unsigned keyCode_, charCode_;
};

// Device key codes.
namespace Keyboard {
// BACK and MENU need more than 16 bits, so keep key codes in unsigned.
constexpr unsigned BACK = 16777238;
constexpr unsigned MENU = 16777234;
constexpr unsigned ENTER = 13;
// KeyMap reports a window's Escape key as BACK, not as this code.
constexpr unsigned ESCAPE = 27;
constexpr unsigned SPACE = 32;
constexpr unsigned LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40;
}  // namespace Keyboard

}  // namespace rt
