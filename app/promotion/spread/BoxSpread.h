#pragma once
// The promotion box: the entry's picture fitted into the stage with a close
// button at its top-right corner. Hidden while the picture loads. Pooled.
#include "promotion/spread/ImageLoader.h"
#include "promotion/spread/SpreadVO.h"
#include "shell/com/display/ui/UIBase.h"
#include "shell/qrm/myTools/ui/TouchScreenButton.h"

namespace promotion::spread {

class BoxSpread : public shell::com::display::ui::UIBase {
 public:
  SHELL_CLASS(BoxSpread)
  // The design size the close button is drawn for.
  static constexpr double DESIGN_W = 854, DESIGN_H = 640;
  // max(w / 854, h / 640) to one decimal (halves up), at least 1.
  static double scaleFor(int stageWidth, int stageHeight);

  BoxSpread();
  // Starts showing the entry; everything else happens through the listeners.
  void setData(const SpreadVO& vo);
  using UIBase::setData;
  const SpreadVO& spread() const { return data_; }
  // Off the stage and back to the pool; a load still running is dropped.
  void dispose() override;

  rt::Ref<ImageLoader> img;
  rt::Ref<shell::qrm::myTools::ui::TouchScreenButton> close_btn;
  double btnScale = 1;

 private:
  void listen(bool on);
  void onComplete(rt::Event&);
  void onClose(rt::Event&);
  void onCloseButton(rt::Event&);
  void onPicture(rt::Event&);
  SpreadVO data_;
};

}  // namespace promotion::spread
