#pragma once
// One piece of the race: walks from cell to cell along the road, facing the
// next cell, and sends "Hoddrim_走完" once when a move ends.
#include <string>

#include "framework/display/ui/UIGameBase.h"

namespace games::hoddrim::display {

class Player : public framework::display::ui::UIGameBase {
 public:
  static inline const std::string DIR_LEFT = "left";
  static inline const std::string DIR_RIGHT = "right";
  static inline const std::string DIR_UP = "up";
  static inline const std::string DIR_DOWN = "down";
  static constexpr double speed = 10;

  Player(framework::display::ui::Skin skin, int id) : UIGameBase(std::move(skin)), id(id) {}
  void build() override;

  int id;
  int step = 0;
  int diceCount = 0;

  // On the start cell, not selected.
  void init();
  // A move of count cells along the road, clamped to its two ends.
  void run(int count);

  bool selected() const { return selected_; }
  void setSelected(bool v);
  const std::string& direction() const { return direction_; }
  void setDirection(const std::string& d);
  int status() const { return status_; }
  void setStatus(int s);
  int targetStep() const { return targetStep_; }

  // The facing for a heading in degrees (y grows downwards).
  static const std::string& facingOf(double degrees);

  void dispose() override;
  void destory() override;

 protected:
  void update() override;

 private:
  rt::MovieClip* walk() const { return child<rt::MovieClip>("st_mc"); }
  void headForNext();
  void arrive();

  int status_ = 0;
  std::string direction_;
  bool selected_ = false;
  int targetStep_ = 0;
  rt::Point target_;
  double heading_ = 0;
  int dir_ = 1;
};

}  // namespace games::hoddrim::display
