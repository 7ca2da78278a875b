/*
 * Turns a grip into a fixed cell whose match flag decides whether its word can show.
 */
#include "games/quillop/display/GripQue.h"

#include "games/quillop/GameSingleton.h"

namespace games::quillop::display {

GripQue::GripQue() : Grip("qlp.grip_que", 1, GameSingleton::I()->queWordColor) {}

void GripQue::build() {
  Grip::build();
  deleteDrag();
}

void GripQue::setShow(bool v) { Grip::setShow(match && v); }

void GripQue::init(const std::string& w, bool s) {
  // Set before the base init, which calls setShow() above and so reads it.
  match = s;
  Grip::init(w, s);
}

}  // namespace games::quillop::display
