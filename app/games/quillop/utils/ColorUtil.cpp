/*
 * Recolours a copy of the default format and stores it back, so its other settings stay; a null
 * field is ignored.
 */
#include "games/quillop/utils/ColorUtil.h"

namespace games::quillop::utils {

void ColorUtil::setColor(rt::TextField* textField, std::uint32_t color) {
  if (!textField) return;
  rt::TextFormat f = textField->defaultTextFormat();
  f.color = color;
  textField->setDefaultTextFormat(f);
}

}  // namespace games::quillop::utils
