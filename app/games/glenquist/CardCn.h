#pragma once
// A Chinese card in one of the five rows: slides in from the right, flies to
// the English card when tapped, flies back when wrong, shrinks away when
// right. Pooled by class.
#include <functional>

#include "framework/display/text/MultiLineTxtItem.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/wordkit/word/WordVO.h"
#include "rt/events/MouseEvent.h"
#include "rt/tween/Tween.h"

namespace games::glenquist {

class CardCn : public framework::display::ui::UIGameBase {
 public:
  CardCn() : UIGameBase("glq.card_cn") {}
  void build() override;

  static constexpr double slideFromX = 1074;  // the stage width + 50
  static constexpr double seconds = 0.5;      // slide, flight and shrink

  rt::Ref<wordkit::word::WordVO> wordVO;
  rt::Ref<framework::display::text::MultiLineTxtItem> word_txt;
  rt::Point initPoint;  // its place in its row

  bool show() const;
  void setShow(bool v);
  // The caller sets the position in the row first; the card slides in to it.
  void init(rt::Ref<wordkit::word::WordVO> wordVO);
  void flyTo(rt::Point point, std::function<void()> callback);
  // Shrinks to nothing, then back to its pool.
  void fadeOut();
  void dispose() override;
  void destory() override;

  rt::tween::Tween* tween() const { return tween_.get(); }

 private:
  void onClick(rt::MouseEvent&);
  void move(rt::tween::Vars vars);
  void endTween();
  rt::Ref<rt::tween::Tween> tween_;
};

}  // namespace games::glenquist
