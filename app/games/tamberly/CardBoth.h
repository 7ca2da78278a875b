#pragma once
// The pair card of a right pair: drops from above the stage to the middle,
// speaks the English then the Chinese recording, waits for them and a second,
// and flies to its slot in the bottom row, shrinking to 0.8. Pooled.
#include <functional>

#include "framework/display/text/MultiLineTxtItem.h"
#include "framework/display/text/OneLineTxtItemCenter.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/wordkit/word/WordVO.h"
#include "rt/tween/Tween.h"

namespace games::tamberly {

class CardBoth : public framework::display::ui::UIGameBase {
 public:
  static constexpr double DROP_SECONDS = 0.5;
  static constexpr double FLY_SECONDS = 1;
  static constexpr double END_SCALE = 0.8;
  static constexpr double MIN_SIZE = 8;  // the Chinese font's floor; the units' words stay far above it

  CardBoth() : UIGameBase("tmb.card_both") {}
  void build() override;

  rt::Ref<framework::display::text::MultiLineTxtItem> cn_txt;
  rt::Ref<framework::display::text::OneLineTxtItemCenter> en_txt;
  rt::Ref<wordkit::word::WordVO> wordVO;

  // Scale 1, both words shown.
  void init(rt::Ref<wordkit::word::WordVO> vo);
  // The flight from start over mid to end; callback when it has arrived.
  void run(rt::Point start, rt::Point mid, rt::Point end, std::function<void()> callback);
  // Seconds of the wait at the middle: both recordings' lengths and one more.
  double waitSeconds() const;
  bool pause() const { return pause_; }
  void setPause(bool v);
  bool flying() const { return static_cast<bool>(timeline_); }

  void dispose() override;
  void destory() override;

 private:
  void speak();
  void endTimeline();
  rt::Ref<rt::tween::Sequence> timeline_;
  std::function<void()> callback_;
  bool pause_ = false;
  double cnSize_ = 0;
};

}  // namespace games::tamberly
