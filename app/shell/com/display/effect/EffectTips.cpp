/*
 * Wraps the skin's text field once at construction; setData() then writes the value's text into
 * it, if the field was found.
 */
#include "shell/com/display/effect/EffectTips.h"

namespace shell::com::display::effect {

EffectTips::EffectTips() : AEffect(linked("effect_tips")) {
  word_txt = wrap<qrm::myTools::ui::MultiLineTxtItem>("word_txt");
  if (word_txt) word_txt->dis = 8;
}

void EffectTips::setData(const rt::Value& v) {
  AEffect::setData(v);
  if (word_txt) word_txt->setText(v.toText());
}

}  // namespace shell::com::display::effect
