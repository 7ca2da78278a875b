#pragma once
// One English card place of the play scene's art, carrying a word of the
// play; it shows its word while it is asked and shrinks away when answered.
#include "framework/display/text/OneLineTxtItemCenter.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/wordkit/word/WordVO.h"
#include "rt/tween/Tween.h"

namespace games::glenquist {

class CardEn : public framework::display::ui::UIGameBase {
 public:
  explicit CardEn(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;

  rt::Ref<wordkit::word::WordVO> wordVO;
  rt::Ref<framework::display::text::OneLineTxtItemCenter> word_txt;

  bool show() const;
  void setShow(bool v);
  void init(rt::Ref<wordkit::word::WordVO> wordVO);
  // Shrinks to nothing in 0.5 s, then leaves the scene.
  void fadeOut();
  void destory() override;

  rt::tween::Tween* tween() const { return tween_.get(); }

 private:
  void endTween();
  rt::Ref<rt::tween::Tween> tween_;
};

}  // namespace games::glenquist
