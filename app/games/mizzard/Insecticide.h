#pragma once
// The spray that ends a question: plays once at the right mosquito, calls back
// near its end and goes back to its pool.
#include <functional>

#include "framework/display/ui/UIGameBase.h"

namespace games::mizzard {

class Insecticide : public framework::display::ui::UIGameBase {
 public:
  Insecticide() : UIGameBase("mzd.insecticide") {}
  void build() override;

  void init(std::function<void()> callback);
  bool pause() const { return pause_; }
  void setPause(bool v);
  void dispose() override;

 protected:
  void update() override;

 private:
  std::function<void()> callback_;
  bool pause_ = false;
};

}  // namespace games::mizzard
