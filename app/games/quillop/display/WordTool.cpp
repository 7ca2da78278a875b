/*
 * Shows a text one character per label: build() gathers and colours the labels, and setData()
 * splits the text and fills them by index, so build() has to run first.
 */
#include "games/quillop/display/WordTool.h"

#include "framework/utils/MyMaths.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/utils/Chars.h"
#include "games/quillop/utils/ColorUtil.h"

namespace games::quillop::display {

using framework::display::text::MultiLineTxtItem;
using framework::display::ui::Skin;

void WordTool::build() {
  UIGameBase::build();
  std::uint32_t color = GameSingleton::I()->wordToolWordColor;
  for (rt::DisplayObject* o : framework::utils::MyMaths::buildList(content.get(), "item")) {
    auto item = framework::utils::create<MultiLineTxtItem>(Skin(o));
    utils::ColorUtil::setColor(item->_txt.get(), color);
    itemList.push_back(item);
  }
}

void WordTool::setData(const rt::Value& v) {
  UIGameBase::setData(v);
  std::vector<std::string> chars = utils::Chars::split(v.str());
  // Runs over the labels, not the characters: with four labels, a text of three leaves the last
  // one empty, and a fifth character is dropped.
  for (std::size_t i = 0; i < itemList.size(); ++i) itemList[i]->setText(i < chars.size() ? chars[i] : std::string());
}

void WordTool::destory() {
  if (destored) return;
  for (auto& item : itemList) item->destory();
  UIGameBase::destory();
}

}  // namespace games::quillop::display
