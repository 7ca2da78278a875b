#pragma once
// Dudu, the play scene's walker: stands on one side, walks over the bridge
// pieces 15 px a frame, and falls into the water at the first wrong word in
// his direction. Facing left is his right-facing art mirrored.
#include <string>
#include <vector>

#include "framework/display/ui/UIGameBase.h"

namespace games::plinket {

class Bridge;

class Dudu : public framework::display::ui::UIGameBase {
 public:
  static constexpr double SPEED = 15;

  Dudu(framework::display::ui::Skin skin, double leftX, double rightX);
  void build() override;

  double leftX, rightX;

  // At leftX facing right ("stop") when true, else at rightX facing left ("stop2").
  void reset(bool isLeft2Right);
  // Walks over bridges (in the sentence's order); wrongStep is the bridge
  // he falls at, -1 when every word is right.
  void run(std::vector<rt::Ref<Bridge>> bridgeList, int wrongStep = -1);

  // "stop", "run", "drop", "stop2", "run2" or "drop2".
  const std::string& status() const { return status_; }
  void setStatus(const std::string& s);
  bool isLeft2Right() const { return isLeft2Right_; }
  int approaching() const { return step_; }
  int wrongStep() const { return wrongStep_; }
  bool pause() const { return pause_; }
  void setPause(bool v);
  rt::MovieClip* st_mc() const;
  void destory() override;

 protected:
  void update() override;

 private:
  void walk();
  void watchFall();

  std::vector<rt::Ref<Bridge>> bridges_;
  std::string status_;
  bool isLeft2Right_ = true;
  int step_ = -1;
  int wrongStep_ = -1;
  bool pause_ = false;
  bool sent_ = false;
};

}  // namespace games::plinket
