#pragma once
// A mosquito carrying one English word. It waits at its place, flies to the
// cow, bites it and flies back after a wrong tap, and dies when the question
// is answered. Pooled by class.
#include <functional>

#include "framework/display/text/OneLineTxtItemCenter.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/wordkit/word/WordVO.h"
#include "rt/events/MouseEvent.h"
#include "rt/tween/Tween.h"

namespace games::mizzard {

class Mosquito : public framework::display::ui::UIGameBase {
 public:
  // 1 waiting, 2 flying to the cow, 3 biting, 4 flying back, 5 dying, 6 dead.
  enum Status { WAITING = 1, FLYING = 2, BITING = 3, RETURNING = 4, DYING = 5, DEAD = 6 };
  static constexpr double FLIGHT_SECONDS = 1;

  Mosquito() : UIGameBase("mzd.mosquito") {}
  void build() override;

  rt::Ref<wordkit::word::WordVO> wordVO;
  rt::Ref<rt::MovieClip> wordBox;
  rt::Ref<framework::display::text::OneLineTxtItemCenter> word_txt;
  rt::Point spawn;

  // The caller places it first: that position becomes its place.
  void init(rt::Ref<wordkit::word::WordVO> wordVO);
  // To target and back: arrived on arrival, back once it waits at its place again.
  void flyTo(rt::Point target, std::function<void()> arrived, std::function<void()> back);
  int status() const { return status_; }
  // Entering any status takes the chosen mark away.
  void setStatus(int v);
  // The mark of the mosquito a tap went to, from the tap until it leaves its
  // place or dies, so the child sees at once which one answers.
  bool chosen() const { return chosen_->visible(); }
  void setChosen(bool v);
  bool pause() const { return pause_; }
  void setPause(bool v);
  // The animation child of the frame on show.
  rt::MovieClip* st_mc() const { return child<rt::MovieClip>("st_mc"); }
  rt::tween::Tween* move() const { return move_.get(); }
  void dispose() override;
  void destory() override;

 protected:
  void update() override;

 private:
  void onClick(rt::MouseEvent&);
  void moveTo(rt::Point p, std::function<void()> done);
  void endMove();
  rt::Ref<rt::MovieClip> chosen_;
  int status_ = 0;
  bool pause_ = false;
  rt::Point target_;
  std::function<void()> arrived_, back_;
  rt::Ref<rt::tween::Tween> move_;
};

}  // namespace games::mizzard
