#pragma once
// The frames of a clip: layers of keys, each key placing one child over a
// span of frames. Shared by every instance of a clip symbol.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Object.h"
#include "rt/display/Filter.h"

namespace rt {

class DisplayObject;

struct KeyProps {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::vector<Filter> filters;
};

struct TimelineKey {
  int at = 1;          // first frame (1-based)
  int span = 1;        // number of frames it covers
  std::string symbol;  // what it shows (identity for tween continuation)
  std::function<Ref<DisplayObject>()> make;
  KeyProps props;
  // Interpolate props to the next key of the layer; the same instance carries on.
  bool tween = false;
};

struct TimelineLayer {
  std::string name;                // instance name of the children it places
  std::vector<TimelineKey> keys;   // sorted by at, not overlapping
  std::vector<std::string> masks;  // names of layers this layer masks
};

struct Timeline {
  int totalFrames = 1;
  std::vector<std::pair<int, std::string>> labels;  // frame, label
  std::vector<int> stops;                           // frames where the playhead stops on arrival
  std::vector<TimelineLayer> layers;                // bottom to top
};

}  // namespace rt
