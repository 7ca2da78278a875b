#pragma once
// What the two captioned panels share: a figure badge `icon` and a text item
// `_txt` on their skin, and data that is a pair [PlayerVO or none, text] (a
// text alone stands for [none, text]).
#include <string>

#include "framework/display/text/MultiLineTxtItem.h"
#include "games/hoddrim/display/PlayerIcon.h"
#include "games/hoddrim/vo/PlayerVO.h"

namespace games::hoddrim::display {

class Caption {
 public:
  void build(framework::display::ui::UIGameBase& owner);
  // The pair stored for data, shown on the badge and the text item.
  rt::Value show(const rt::Value& data);
  void destory();

  rt::Ref<PlayerIcon> icon;
  rt::Ref<framework::display::text::MultiLineTxtItem> _txt;

  static vo::PlayerVO* playerVO(const rt::Value& pair) { return pair[0].as<vo::PlayerVO>(); }
  static std::string msg(const rt::Value& pair) { return pair[1].toText(); }
};

}  // namespace games::hoddrim::display
