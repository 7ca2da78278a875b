#pragma once
// A word card of a board's column: kind 1 shows the English, kind 2 the Chinese.
// A tap while input is open and the card is not matched sends "Tamberly_选中卡片".
// Pooled by kind.
#include <string>

#include "framework/display/text/MultiLineTxtItem.h"
#include "framework/display/text/OneLineTxtItemCenter.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/wordkit/word/WordVO.h"
#include "rt/events/MouseEvent.h"

namespace games::tamberly {

class Card : public framework::display::ui::UIGameBase {
 public:
  static constexpr int EN = 1;
  static constexpr int CN = 2;
  static const char* skinOf(int type);

  Card(framework::display::ui::Skin skin, int type);
  void build() override;

  rt::Ref<rt::MovieClip> bg;  // frames: 1 normal, 2 selected, 3 matched
  int type;
  rt::Ref<wordkit::word::WordVO> wordVO;

  // Shows the record's word for this kind, unmatched and unselected.
  void init(rt::Ref<wordkit::word::WordVO> vo);
  bool selected() const { return selected_; }
  // Ignored for the look while the card is matched.
  void setSelected(bool v);
  bool match() const { return match_; }
  // True shows the matched look for good; false changes only the flag.
  void setMatch(bool v);
  // The word shown.
  std::string text() const;

  void dispose() override;
  void destory() override;

 private:
  void onClick(rt::MouseEvent&);
  rt::Ref<framework::display::text::OneLineTxtItemCenter> enTxt_;
  rt::Ref<framework::display::text::MultiLineTxtItem> cnTxt_;
  bool selected_ = false;
  bool match_ = false;
};

}  // namespace games::tamberly
