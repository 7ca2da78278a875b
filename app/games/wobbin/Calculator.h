#pragma once
// The keypad on the play scene's child calculator: digit keys b0 to b9 type,
// deleteOne_btn takes the last character back, ok_btn sends the typed number
// as "Wobbin_作答". At most 8 digits, so the number always fits an int. Every
// key is ignored, silently, while the input gate is closed; otherwise each
// tap plays "wbn.s_input" first.
#include <string>
#include <vector>

#include "framework/display/text/OneLineTxtItemCenter.h"
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UIGameBase.h"
#include "rt/events/MouseEvent.h"

namespace games::wobbin {

class Calculator : public framework::display::ui::UIGameBase {
 public:
  static constexpr std::size_t MAX_DIGITS = 8;

  explicit Calculator(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;

  rt::Ref<framework::display::text::OneLineTxtItemCenter> num_txt;
  rt::Ref<framework::display::ui::UIButton> deleteOne_btn;
  rt::Ref<framework::display::ui::UIButton> ok_btn;
  // b0, b1, ...: each types the digit written after the first letter of its name.
  std::vector<rt::Ref<framework::display::ui::UIButton>> numList;

  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  // The empty text.
  void reset() { setText(""); }
  // The number a text stands for: its digits read as a whole number ("007" is 7).
  static int valueOf(const std::string& t);
  void destory() override;

 private:
  void onKey(rt::MouseEvent& e);
  std::string text_;
};

}  // namespace games::wobbin
