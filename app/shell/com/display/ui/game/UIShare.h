#pragma once
// The share overlay over a finished game: a card with the score and a small
// copy of the screenshot, and the share button at the bottom-right corner.
// Pooled: one object serves every finished game in turn.
#include "shell/com/display/ui/UIBase.h"
#include "shell/qrm/myTools/ui/TouchScreenButton.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/TextField.h"

namespace shell::com::display::ui::game {

class UIShare : public UIBase {
 public:
  SHELL_CLASS(UIShare)
  static constexpr const char* SKIN = "ui_share";
  static constexpr double THUMB_W = 192, THUMB_H = 144;
  explicit UIShare(rt::Ref<rt::DisplayObject> skin = nullptr);

  // One from the shell pool, or a new one over its skin.
  static rt::Ref<UIShare> take();

  rt::Ref<qrm::myTools::ui::TouchScreenButton> share_btn;

  // [share score, picture].
  void setData(const rt::Value& v) override;
  int score() const { return score_; }
  rt::BitmapData* picture() const { return picture_.get(); }
  rt::TextField* scoreText() const { return scoreTxt_.get(); }

  // Lets the picture's pixels go, then back into the pool.
  void dispose() override;
  void destory() override;

 private:
  void onShare(rt::Event&);
  int score_ = 0;
  rt::Ref<rt::BitmapData> picture_;
  rt::Weak<rt::TextField> scoreTxt_;
  rt::Weak<rt::DisplayObjectContainer> card_;
  rt::Ref<rt::Bitmap> thumb_;
};

}  // namespace shell::com::display::ui::game
