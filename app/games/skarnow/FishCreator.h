#pragma once
// The wave maker: sends groups of fish at random intervals of 2 to 4 seconds,
// denser as play goes on. The first wave goes out when it is made.
#include "framework/data/Bounds.h"
#include "framework/utils/Heartbeat.h"
#include "rt/core/Value.h"

namespace games::skarnow {

class FishCreator : public rt::Object {
 public:
  explicit FishCreator(const framework::data::Bounds& bounds);
  ~FishCreator() override;

  int count = 1;
  framework::data::Bounds bounds;
  // The wave's ShowFishVO records: one list object, refilled for every wave.
  rt::Value list = rt::Value::list();
  rt::Ref<framework::utils::Heartbeat> timer;

  bool pause() const { return pause_; }
  void setPause(bool v);
  void destory();

  // One wave: build the list, send it, schedule the next.
  void wave();

 private:
  void endTimer();
  rt::Ref<framework::utils::Heartbeat> retired_;
  bool pause_ = false;
  bool destoryed_ = false;
};

}  // namespace games::skarnow
