#pragma once
// The question box: shows the Chinese of the word asked.
#include "framework/display/text/MultiLineTxtItem.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/wordkit/word/WordVO.h"

namespace games::mizzard {

class QueBox : public framework::display::ui::UIGameBase {
 public:
  explicit QueBox(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;
  void destory() override;

  rt::Ref<wordkit::word::WordVO> wordVO;
  rt::Ref<framework::display::text::MultiLineTxtItem> word_txt;

  void showQuestion(rt::Ref<wordkit::word::WordVO> wordVO);
};

}  // namespace games::mizzard
