#pragma once
// A word-wrapped label that fits its height to the text and stays centred.
// Its skin is a holder with a text field "_txt", or a text field itself.
#include <string>

#include "framework/display/ui/UIGameBase.h"
#include "rt/display/TextField.h"

namespace framework::display::text {

class MultiLineTxtItem : public ui::UIGameBase {
 public:
  explicit MultiLineTxtItem(ui::Skin skin = ui::Skin()) : UIGameBase(std::move(skin)) {}
  void build() override;

  double dis = 5;
  bool center = true;
  rt::Ref<rt::TextField> _txt;

  std::string text() const;
  virtual void setText(const std::string& t);

 private:
  double midY_ = 0;
};

}  // namespace framework::display::text
