/*
 * Spins the circle from setData() until dispose() and shows progress as a whole percentage; either
 * skin part may be absent.
 */
#include "framework/display/loading/Loading.h"

#include <cmath>

namespace framework::display::loading {

void Loading::build() {
  UIGameBase::build();
  circle_mc = rt::Ref<rt::MovieClip>(getClipByName("circle_mc"));
  loading_txt = rt::Ref<rt::TextField>(dynamic_cast<rt::TextField*>(getChildByName("loading_txt")));
  if (circle_mc) circle_mc->stop();
}

void Loading::setData(const rt::Value& v) {
  UIGameBase::setData(v);
  if (circle_mc) circle_mc->play();
  std::string text;
  if (v.isList() && v.size() >= 2) {
    double loaded = v[0].toNumber(), total = v[1].toNumber();
    // Truncated, so 199 of 200 reads 99%. A total of 0 skips the division and leaves the text
    // blank.
    if (total != 0) text = std::to_string(static_cast<long long>(std::trunc(loaded / total * 100))) + "%";
  }
  if (loading_txt) loading_txt->setText(text);
}

void Loading::dispose() {
  if (circle_mc) circle_mc->stop();
  UIGameBase::dispose();
}

}  // namespace framework::display::loading
