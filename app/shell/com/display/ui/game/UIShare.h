#pragma once
// The share overlay over a finished game: a small card in the bottom-right
// corner with a copy of the screenshot, the score and the share button, kept
// to the corner so that it leaves the games' results in sight. After a share,
// a tip on the card says which folder the picture went to, or that it could
// not be saved. Pooled: one object serves every finished game in turn.
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/TextField.h"
#include "rt/time/TimerQueue.h"
#include "shell/com/display/ui/UIBase.h"
#include "shell/qrm/myTools/ui/TouchScreenButton.h"

namespace shell::com::display::ui::game {

class UIShare : public UIBase {
 public:
  SHELL_CLASS(UIShare)
  static constexpr const char* SKIN = "ui_share";
  static constexpr double THUMB_W = 56, THUMB_H = 40;
  static constexpr int TIP_MS = 3000;
  static constexpr const char* TIPS_SAVED = "图片已保存到：";
  explicit UIShare(rt::Ref<rt::DisplayObject> skin = nullptr);

  // One from the shell pool, or a new one over its skin.
  static rt::Ref<UIShare> take();

  rt::Ref<qrm::myTools::ui::TouchScreenButton> share_btn;

  // [share score, picture].
  void setData(const rt::Value& v) override;
  int score() const { return score_; }
  rt::BitmapData* picture() const { return picture_.get(); }
  rt::TextField* scoreText() const { return scoreTxt_.get(); }
  // The tip after a share, hidden until then.
  rt::DisplayObject* tip() const { return tip_.get(); }
  rt::TextField* tipText() const { return tipTxt_.get(); }

  // Lets the picture's pixels go, then back into the pool.
  void dispose() override;
  void destory() override;

 private:
  void onShare(rt::Event&);
  void showTip(const std::string& text);
  void hideTip();
  int score_ = 0;
  rt::Ref<rt::BitmapData> picture_;
  rt::Weak<rt::TextField> scoreTxt_;
  rt::Weak<rt::DisplayObjectContainer> card_;
  rt::Ref<rt::Bitmap> thumb_;
  rt::Weak<rt::DisplayObject> tip_;
  rt::Weak<rt::TextField> tipTxt_;
  rt::TimerId tipTimer_ = 0;
};

}  // namespace shell::com::display::ui::game
