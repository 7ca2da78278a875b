#pragma once
// A column of letter buttons scrolling up and down beside the word. It
// stands for a second at each end and after a press, then turns back at a
// new speed. A press (pointer down) sends the button's letter.
#include <string>
#include <vector>

#include "framework/display/ui/UIGameBase.h"
#include "framework/utils/Heartbeat.h"
#include "rt/events/MouseEvent.h"

namespace games::vorpley {

class Group : public framework::display::ui::UIGameBase {
 public:
  static constexpr int MIN_SPEED = 8;
  static constexpr int MAX_SPEED = 12;
  static constexpr double STAND_SECONDS = 1;

  // direction: -1 moving up, 1 moving down.
  Group(framework::display::ui::Skin skin, int direction);
  void build() override;

  struct Button {
    rt::Ref<rt::MovieClip> clip;
    std::string letter;
  };
  // Every clip of the skin, in child order; the letter is the sixth
  // character of its instance name.
  std::vector<Button> buttons;
  int speed = 0;
  double boundTop = 0;       // the least y, reached moving up
  double boundButtom = 100;  // the greatest y, reached moving down

  int direction() const { return direction_; }
  // Also draws a new speed.
  void setDirection(int v);
  bool running() const { return running_; }
  void startRun();
  // The end of a word: no more moving; a pending stand still turns the
  // column round when its second is up, but does not set it going.
  void stopRun();
  bool pause() const { return pause_; }
  void setPause(bool v);
  framework::utils::Heartbeat* standTimer() const { return timer_.get(); }
  void destory() override;

 protected:
  void update() override;

 private:
  void onPress(rt::MouseEvent& e);
  void stand();
  void endTimer();
  void turn();

  int direction_;
  bool running_ = false;
  bool stopped_ = false;
  bool pause_ = false;
  rt::Ref<framework::utils::Heartbeat> timer_;
};

}  // namespace games::vorpley
