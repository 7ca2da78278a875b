#pragma once
// A fish carrying one English word: swims from the right to the left edge,
// is pushed back by hits and goes up in smoke when destroyed. Pooled by kind.
#include <string>
#include <vector>

#include "framework/data/Bounds.h"
#include "framework/display/text/OneLineTxtItemCenter.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/wordkit/word/WordVO.h"
#include "rt/tween/Tween.h"

namespace games::skarnow {

class Fish : public framework::display::ui::UIGameBase {
 public:
  struct Kind {
    const char* skin;
    int hp, power, score;
  };
  // Kinds 1 to 3; anything else reads as kind 1.
  static const Kind& kind(int id);

  Fish(framework::display::ui::Skin skin, int id);
  void build() override;

  int id;
  int hp = 0;
  int power = 0;
  int score = 0;
  rt::Ref<wordkit::word::WordVO> wordVO;
  rt::Ref<framework::display::text::OneLineTxtItemCenter> word_txt;
  rt::Ref<rt::MovieClip> st_mc;
  rt::Ref<rt::DisplayObject> hot_mc;
  int speed = 0;
  framework::data::Bounds bounds;

  // Every fish on screen, in launch order; made and dropped by the play scene.
  static inline std::vector<rt::Ref<Fish>> list;

  // The caller sets the position first.
  void init(int speed, rt::Ref<wordkit::word::WordVO> wordVO, const framework::data::Bounds& bounds);
  void retreat(double rotation, double power);
  int status() const { return status_; }
  void setStatus(int v);
  bool pause() const { return pause_; }
  void setPause(bool v);
  void dispose() override;
  void destory() override;

  rt::tween::Tween* tween() const { return tween_.get(); }

 protected:
  void update() override;

 private:
  void endTween();
  int status_ = 0;
  bool pause_ = false;
  rt::Ref<rt::tween::Tween> tween_;
};

}  // namespace games::skarnow
