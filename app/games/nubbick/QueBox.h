#pragma once
// The question box of the play scene: the question and four choices; a
// choice button answers "Nubbick_答题" with whether its text is the answer.
#include <vector>

#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/arith/QueVO.h"
#include "rt/display/TextField.h"
#include "rt/events/MouseEvent.h"

namespace games::nubbick {

class QueBox : public framework::display::ui::UIGameBase {
 public:
  explicit QueBox(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;

  arith::QueVO queVO;
  rt::Ref<rt::TextField> que_txt;
  std::vector<rt::Ref<rt::TextField>> txtList;
  std::vector<rt::Ref<framework::display::ui::UIButton>> btnList;

  // Difficulty by level: 1 up to level 6, 2 up to level 13, 3 after.
  static int difficultyOf(int level);
  // Shows the box with a new question for the current level.
  void showQuestion();
  void hide();
  void destory() override;
  // The choice button tapped last, or null.
  framework::display::ui::UIButton* chosen() const { return chosen_.get(); }

 private:
  void onChoice(rt::MouseEvent& e);
  rt::Weak<framework::display::ui::UIButton> chosen_;
};

}  // namespace games::nubbick
