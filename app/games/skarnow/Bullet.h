#pragma once
// A thrown shell: flies on a ballistic path and reports each fish it touches
// once. Pooled.
#include <vector>

#include "framework/display/ui/UIGameBase.h"

namespace games::skarnow {

class Fish;

class Bullet : public framework::display::ui::UIGameBase {
 public:
  Bullet() : UIGameBase("skn.bullet") {}
  void build() override;

  int power = 0;
  double speedX = 0;
  double speedY = 0;
  static constexpr double G = 0.3;
  // Fish this shell has hit in its flight (identity only).
  std::vector<const Fish*> hitFishList;

  // Every shell in flight; made and dropped by the play scene.
  static inline std::vector<rt::Ref<Bullet>> list;

  // The caller sets x and y first.
  void init(double power, double rota);
  bool pause() const { return pause_; }
  void setPause(bool v);
  void dispose() override;
  void destory() override;

  // The hit rule: the shell's skin and the fish's hot_mc overlap by their
  // bounding rectangles in one common space.
  bool touches(const Fish& fish) const;

 protected:
  void update() override;

 private:
  bool pause_ = false;
};

}  // namespace games::skarnow
