#pragma once
// A decaying shake of a display object around its rest position.
#include <functional>

#include "rt/core/Object.h"
#include "rt/core/Value.h"

namespace rt {
class DisplayObject;
}

namespace framework::utils {

class Quake : public rt::Object {
 public:
  explicit Quake(rt::DisplayObject* target);
  ~Quake() override;

  // amp in pixels, time in frames (0: the amplitude itself).
  void startQuake(double amp = 10, double time = 0, std::function<void(const rt::ValueList&)> callBack = nullptr,
                  rt::ValueList args = {});
  void stopQuake();
  bool running() const { return running_; }

 private:
  void tick();
  void toRest();
  rt::Weak<rt::DisplayObject> target_;
  double restX_ = 0, restY_ = 0;
  double amp_ = 0, amp0_ = 0, time_ = 0;
  std::function<void(const rt::ValueList&)> callBack_;
  rt::ValueList args_;
  bool running_ = false;
};

}  // namespace framework::utils
