#pragma once
// A one-line label centred where its field was laid out, shrunk to the
// field's width when the text is too long.
#include <string>

#include "framework/display/ui/UIGameBase.h"
#include "rt/display/Sprite.h"
#include "rt/display/TextField.h"

namespace framework::display::text {

class OneLineTxtItemCenter : public ui::UIGameBase {
 public:
  explicit OneLineTxtItemCenter(ui::Skin skin = ui::Skin()) : UIGameBase(std::move(skin)) {}
  void build() override;

  rt::Ref<rt::TextField> _txt;

  std::string text() const { return text_; }
  virtual void setText(const std::string& t);
  rt::Sprite* holder() const { return holder_.get(); }
  double fitWidth() const { return w_; }

 private:
  rt::Ref<rt::Sprite> holder_;
  double w_ = 0;
  std::string text_;
};

}  // namespace framework::display::text
