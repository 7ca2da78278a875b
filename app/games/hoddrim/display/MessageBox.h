#pragma once
// The caption panel of a cut-scene: a figure badge beside a text.
#include "framework/display/ui/UIGameBase.h"
#include "games/hoddrim/display/Caption.h"

namespace games::hoddrim::display {

class MessageBox : public framework::display::ui::UIGameBase {
 public:
  MessageBox() : UIGameBase("hdm.msg_box") {}
  void build() override;
  void setData(const rt::Value& v) override;
  vo::PlayerVO* playerVO() const { return Caption::playerVO(data()); }
  std::string msg() const { return Caption::msg(data()); }
  PlayerIcon* icon() const { return caption_.icon.get(); }
  framework::display::text::MultiLineTxtItem* txt() const { return caption_._txt.get(); }
  void destory() override;

 private:
  Caption caption_;
};

}  // namespace games::hoddrim::display
