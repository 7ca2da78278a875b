/*
 * Gives a piece its character and label; init() goes through the virtual setShow(), so a subclass
 * can hold the text back.
 */
#include "games/quillop/display/Grip.h"

#include "games/quillop/utils/ColorUtil.h"

namespace games::quillop::display {

using framework::display::ui::Skin;

void Grip::build() {
  DragBase::build();
  txt = framework::utils::create<framework::display::text::MultiLineTxtItem>(Skin(child<rt::DisplayObject>("txt")));
  utils::ColorUtil::setColor(txt->_txt.get(), color_);
  // The label never takes the press from the piece.
  txt->setMouseEnabled(false);
  txt->setMouseChildren(false);
}

// Hiding empties the label but keeps word, so it can be shown again.
void Grip::setShow(bool v) {
  show_ = v;
  txt->setText(v ? word : std::string());
}

void Grip::init(const std::string& w, bool s) {
  // Must come first, as setShow() reads word.
  word = w;
  setShow(s);
}

void Grip::destory() {
  if (destored) return;
  txt->destory();
  DragBase::destory();
}

}  // namespace games::quillop::display
