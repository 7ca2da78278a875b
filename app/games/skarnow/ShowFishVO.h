#pragma once
// One fish of a wave: its kind, start point and speed in pixels per frame.
#include "rt/core/Geom.h"
#include "rt/core/Object.h"

namespace games::skarnow {

class ShowFishVO : public rt::Object {
 public:
  ShowFishVO(int fishID, rt::Point position, int speed) : fishID(fishID), position(position), speed(speed) {}
  int fishID;
  rt::Point position;
  int speed;
};

}  // namespace games::skarnow
