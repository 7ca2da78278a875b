#pragma once
// The question on the scene child "wordBox": its text on the label host que_txt.
#include "framework/display/text/OneLineTxtItemCenter.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/frondel/GameSingleton.h"

namespace games::frondel {

class WordBox : public framework::display::ui::UIGameBase {
 public:
  explicit WordBox(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;

  QueVO queVO;
  rt::Ref<framework::display::text::OneLineTxtItemCenter> que_txt;

  // Draws a new question and shows its text.
  void showQuestion();
  void destory() override;
};

}  // namespace games::frondel
