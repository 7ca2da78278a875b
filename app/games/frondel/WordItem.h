#pragma once
// One hidden number on the enlarged copy: its value drawn with the digit
// glyph "frd.num" at spacing 19, centred on the item's origin. Pooled.
#include "framework/display/ui/UIGameBase.h"
#include "framework/display/ui/UIScore.h"

namespace games::frondel {

class WordItem : public framework::display::ui::UIGameBase {
 public:
  WordItem() = default;
  void build() override;

  int count = 0;
  // Sets the value and draws it.
  void init(int count);
  framework::display::ui::UIScore* score() const { return score_.get(); }
  void destory() override;

 private:
  rt::Ref<framework::display::ui::UIScore> score_;
};

}  // namespace games::frondel
