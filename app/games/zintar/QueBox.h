#pragma once
// The question box: the question in que_txt and the four choices in a1 to a4,
// field i showing choice i, the choice of the bubble with id i + 1. The art
// lays the fields over their bubbles, so the box lets taps through to them.
#include <vector>

#include "framework/display/ui/UIGameBase.h"
#include "games/zintar/GameSingleton.h"
#include "rt/display/TextField.h"

namespace games::zintar {

class QueBox : public framework::display::ui::UIGameBase {
 public:
  explicit QueBox(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;

  rt::Ref<rt::TextField> que_txt;
  std::vector<rt::Ref<rt::TextField>> ansTxtList;
  QueVO queVO;
  bool shown() const { return shown_; }

  // Draws a new question and shows it.
  void showQuestion();
  // Whether the bubble with this id carries the right answer.
  bool isRight(int bubbleId) const;

 private:
  bool shown_ = false;
};

}  // namespace games::zintar
