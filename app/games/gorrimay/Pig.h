#pragma once
// A pig carrying one character. Its skin has a frame per state (1 at rest,
// 2 the wrong animation, 3 flying), each with the animation `st_mc`, the
// character `_txt` and the wing slots `wing1` and `wing2`. With both wings
// it says its character and, half a second later, flies off the top.
#include "framework/display/ui/UIGameBase.h"
#include "framework/utils/Heartbeat.h"
#include "games/gorrimay/Wing.h"
#include "games/wordkit/character/WordVO.h"
#include "rt/display/TextField.h"

namespace games::gorrimay {

class Pig : public framework::display::ui::UIGameBase {
 public:
  static constexpr int CLIMB = 10;     // px a frame while flying
  static constexpr double TOP = -100;  // gone above this y
  static constexpr double TAKE_OFF = 0.5;

  Pig() : UIGameBase("grm.pig") {}

  rt::Ref<wordkit::character::WordVO> wordVO;
  rt::Ref<Wing> w1, w2;  // the attached initial and final wings

  // Takes the record, clears both wings, enters state 1.
  void init(rt::Ref<wordkit::character::WordVO> wordVO);
  // Attaches a right wing; with both, the recording plays and take-off follows.
  void addWing(const rt::Ref<Wing>& wing);
  bool hasWing(int kind) const { return kind == 2 ? static_cast<bool>(w2) : static_cast<bool>(w1); }
  int status() const { return status_; }
  void setStatus(int v);
  bool pause() const { return pause_; }
  void setPause(bool v);
  bool takingOff() const { return static_cast<bool>(timer_); }
  void dispose() override;
  void destory() override;

  rt::MovieClip* st_mc() const { return child<rt::MovieClip>("st_mc"); }

 protected:
  void update() override;

 private:
  void refresh();
  void takeOff();
  void endTimer();
  int status_ = 0;
  bool pause_ = false;
  rt::Ref<framework::utils::Heartbeat> timer_;
};

}  // namespace games::gorrimay
