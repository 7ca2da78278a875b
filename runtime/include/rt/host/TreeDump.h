#pragma once
// The display tree as indented text, one object a line, two spaces a level:
//   MovieClip symbol="demo.walker" name="walker" x=120 y=80 visible=true alpha=1 frame=3/12 label="walk"
//   TextField name="tapCount" x=40 y=600 visible=true alpha=1 text="Taps: 2"
// x and y are the object's origin in stage pixels.
#include <string>

namespace rt {
class DisplayObject;
}

namespace rt::host {

class TreeDump {
 public:
  static std::string text(const DisplayObject& root);
  static std::string line(const DisplayObject& o);
};

}  // namespace rt::host
