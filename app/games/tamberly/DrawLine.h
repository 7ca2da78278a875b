#pragma once
// The line from the first chosen card to the second: grows 20 px a frame to
// the second card; a right pair's line stays, a wrong pair's runs back. Drawn
// on a surface of its own in the line layer, which keeps it after the drawer ends.
#include <functional>

#include "rt/core/Geom.h"
#include "rt/display/DisplayObjectContainer.h"
#include "rt/display/Shape.h"

namespace games::tamberly {

class Card;

class DrawLine : public rt::Object {
 public:
  static constexpr double SPEED = 20;
  static constexpr double THICKNESS = 3;
  static constexpr std::uint32_t COLOR = 0x660000;

  explicit DrawLine(rt::DisplayObjectContainer* layer);
  ~DrawLine() override;

  // From the edge of c1 that faces c2's column to the facing edge of c2.
  void start(const Card& c1, const Card& c2, bool isRight, std::function<void()> callback);
  // Stops the per-frame work; the drawing stays where it is.
  void destory();

  rt::Point startPoint, endPoint, current;
  double angle = 0;  // radians, from the start point to the end point
  bool isRight = false;
  int phase = 0;  // 1 going out, 2 coming back, 0 not running
  rt::Shape* shape() const { return shape_.get(); }
  bool running() const { return running_; }

 private:
  void update();
  void draw();
  void stopRunning();
  void finish();
  rt::Weak<rt::DisplayObjectContainer> layer_;
  rt::Ref<rt::Shape> shape_;
  std::function<void()> callback_;
  bool running_ = false;
};

}  // namespace games::tamberly
