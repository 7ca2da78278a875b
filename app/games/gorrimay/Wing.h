#pragma once
// A wing carrying one piece of pinyin, an initial (kind 1) or a final
// (kind 2): dragged onto a pig, it glows and grows while held and flies back
// to where it was laid out when it does not stick. Pooled by kind.
#include <string>

#include "framework/display/ui/DragBase.h"
#include "rt/display/TextField.h"

namespace games::gorrimay {

class Wing : public framework::display::ui::DragBase {
 public:
  static std::string skinOf(int kind) { return kind == 2 ? "grm.wing2" : "grm.wing1"; }

  Wing(framework::display::ui::Skin skin, int id);
  void build() override;

  int id;            // 1 initial, 2 final
  std::string word;  // the pinyin piece it shows
  rt::Ref<rt::TextField> _txt;

  // Shows the word at position, which becomes its start point; not pressed.
  void init(const std::string& word, rt::Point position);
  void setSelected(bool v) override;
  // Off the display and back to its pool; a drag or flight back ends here.
  void dispose() override;

 protected:
  void pressHandler() override;
  void releaseHandler() override;
};

}  // namespace games::gorrimay
