/*
 * Wraps two clips of the owner's skin and brings whatever data the owner gets into one pair, which
 * show() returns for the owner to store.
 */
#include "games/hoddrim/display/Caption.h"

namespace games::hoddrim::display {

using framework::display::ui::Skin;

void Caption::build(framework::display::ui::UIGameBase& owner) {
  icon = framework::utils::create<PlayerIcon>(Skin(owner.child<rt::DisplayObject>("icon")));
  _txt = framework::utils::create<framework::display::text::MultiLineTxtItem>(
      Skin(owner.child<rt::DisplayObject>("_txt")));
}

rt::Value Caption::show(const rt::Value& data) {
  // A list is cut to its first two entries; any other value, such as "Go", becomes [none, "Go"].
  rt::Value pair = data.isList() ? rt::Value::list({data[0], data[1]}) : rt::Value::list({rt::Value(), data});
  _txt->setText(pair[1].isNone() ? std::string() : pair[1].toText());
  // Without a player the badge goes to its empty frame, so no figure is left from earlier data.
  if (vo::PlayerVO* p = playerVO(pair)) icon->show(p->id, p->type);
  else icon->show(0, 0);
  return pair;
}

void Caption::destory() {
  if (icon) icon->destory();
  if (_txt) _txt->destory();
}

}  // namespace games::hoddrim::display
