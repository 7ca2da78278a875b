#pragma once
// One answer of the question box: its letter, its text on a background that
// shows plain (frame 1) or chosen (frame 2).
#include <string>

#include "framework/display/ui/UIGameBase.h"
#include "games/hoddrim/question/TextFieldItem.h"

namespace games::hoddrim::question {

class AnswerItem : public framework::display::ui::UIGameBase {
 public:
  explicit AnswerItem(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;
  void destory() override;

  rt::Ref<TextFieldItem> ans_txt;
  rt::MovieClip* bg = nullptr;
  rt::MovieClip* icon_mc = nullptr;
  int id = 0;
  bool selected() const { return selected_; }
  void setSelected(bool v);
  // The answer text.
  std::string text() const { return data().str(); }
  void setData(const rt::Value& v) override;
  // The letter of place n.
  void setId(int n);

 private:
  bool selected_ = false;
};

}  // namespace games::hoddrim::question
