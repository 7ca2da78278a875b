#pragma once
// A word-wrapped label on a skin whose child "_txt" is a text field; setting
// the text fits the field's height and keeps it centred on its middle.
#include <string>

#include "rt/display/TextField.h"
#include "shell/qrm/myTools/ui/SkinView.h"

namespace shell::qrm::myTools::ui {

class MultiLineTxtItem : public SkinView {
 public:
  SHELL_CLASS(MultiLineTxtItem)
  explicit MultiLineTxtItem(rt::Ref<rt::DisplayObject> skin = nullptr, bool replace = true);

  double dis = 5;      // height added to the text's height
  bool center = true;  // keep the field centred on its middle
  rt::TextField* _txt = nullptr;

  std::string text() const;
  void setText(const std::string& t);
  double middle() const { return middle_; }

 private:
  double middle_ = 0;
};

}  // namespace shell::qrm::myTools::ui
