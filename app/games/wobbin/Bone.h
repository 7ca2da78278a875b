#pragma once
// A falling bone carrying one question. Pooled and reused; init resets it.
//   1 within reach: frame 1, falls 1.5 px a frame and sways 40 px around its
//     spawn x; past the play area's top edge it is out of reach (2)
//   2 out of reach: the same motion; past the bottom edge it is missed (7)
//   3 answered wrong: fades out in 0.5 s, then goes back to the pool
//   4 answered right: frame 2 with its st_mc, falls 15 px a frame; when the
//     animation is done (5) it keeps falling, and past the bottom edge (6)
//     fades out and goes back to the pool
//   7 missed: the miss sound, then the fade
// Entering 1, 2, 3, 4 or 7 reselects: the lowest bone within reach glows and
// is announced as the one being answered ("Wobbin_刷新选中骨头", or null).
#include <cmath>
#include <vector>

#include "framework/data/Bounds.h"
#include "framework/display/text/OneLineTxtItemCenter.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/wobbin/GameSingleton.h"
#include "rt/tween/Tween.h"

namespace games::wobbin {

class Bone : public framework::display::ui::UIGameBase {
 public:
  static constexpr double FALL = 1.5;        // px a frame, within and out of reach
  static constexpr double FALL_RIGHT = 15;   // px a frame, answered right
  static constexpr double SWAY = 40;         // px either side of the spawn x
  static constexpr double SWAY_RATE = 0.05;  // radians per px fallen
  static constexpr double FADE = 0.5;        // seconds

  Bone() : UIGameBase("wbn.bone") {}
  void build() override;

  // The bones in play, in the order they entered; the play scene empties it.
  static inline std::vector<rt::Ref<Bone>> list;
  // Of the bones within reach, the lowest; of equal heights the first in the list.
  static Bone* lowestAnswerable();
  // Where a bone within reach stands once it has fallen to y.
  static double swayX(int spawnX, double y) { return spawnX + SWAY * std::sin(SWAY_RATE * y); }

  QueVO queVO;
  rt::Ref<framework::display::text::OneLineTxtItemCenter> num_txt;

  // The caller places the bone first: x becomes its spawn x, cut to a whole number.
  void init(const QueVO& queVO, const framework::data::Bounds& bounds);
  int spawnX() const { return spawnX_; }
  const framework::data::Bounds& bounds() const { return bounds_; }
  int status() const { return status_; }
  void setStatus(int v);
  bool selected() const { return selected_; }
  void setSelected(bool v);
  bool pause() const { return pause_; }
  void setPause(bool v);
  // The right animation of frame 2 (none on frame 1).
  rt::MovieClip* st_mc() const { return st_mc_.get(); }
  rt::tween::Tween* fade() const { return fade_.get(); }
  void dispose() override;
  void destory() override;

 protected:
  void update() override;

 private:
  static void reselect();
  void fall();
  void fadeOut();
  void endFade();
  framework::data::Bounds bounds_;
  rt::Ref<rt::tween::Tween> fade_;
  rt::Ref<rt::MovieClip> st_mc_;
  int spawnX_ = 0;
  int status_ = 0;
  bool selected_ = false;
  bool pause_ = false;
};

}  // namespace games::wobbin
