/*
 * Drives the linked clip through one launch run: run() starts the clip and a frame listener,
 * onFrame() ends the play, and finish() hands over at once or from a timer. The listener id, the
 * timer id and the stored callback are the whole state, and destory() clears all three so that
 * nothing fires afterwards.
 */
#include "shell/com/display/AppStartMovie.h"

#include "rt/display/Shape.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/ui/DrawShape.h"

namespace shell::com::display {

using mobileTool::vo::AppVO;

AppStartMovie::AppStartMovie() : UISimpleBase(linked("app_start_movie")) {
  if (mc()) mc()->gotoAndStop(1);
}

void AppStartMovie::run(Callback callback, int delay) {
  callback_ = std::move(callback);
  delayMs_ = delay * 1000;
  if (mc()) mc()->gotoAndPlay(1);
  if (!watch_) watch_ = addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event& e) { onFrame(e); });
}

// Runs after the playheads moved, so the last frame is never shown.
void AppStartMovie::onFrame(rt::Event&) {
  rt::MovieClip* c = mc();
  // A 50-frame clip goes on until frame 49; without a clip the run ends on the first frame event.
  if (c && c->currentFrame() < c->totalFrames() - 1) return;
  if (c) c->stop();
  removeEventListener(watch_);
  // Zeroed before the callback can run, because run() adds a listener only while this is 0.
  watch_ = 0;
  if (delayMs_ > 0) {
    // Weak, so a pending timer neither keeps the movie alive nor calls one that is gone.
    rt::Weak<AppStartMovie> w(this);
    delayTimer_ = rt::setTimeout(
        [w] {
          if (rt::Ref<AppStartMovie> self = w.lock()) self->finish();
        },
        delayMs_);
  } else {
    finish();
  }
}

void AppStartMovie::finish() {
  delayTimer_ = 0;
  // Moved out first, so the callback may call run() or destory() without replacing the function
  // being executed.
  Callback cb = std::move(callback_);
  callback_ = nullptr;
  if (cb) cb(this);
}

void AppStartMovie::autoSize(double sw, double sh) {
  double w = AppVO::STAGE_WIDTH, h = AppVO::STAGE_HEIGHT;
  auto back = rt::make<rt::Shape>();
  back->setName("backdrop");
  qrm::myTools::ui::DrawShape::drawRectangle(back->graphics(), -w / 2, -h / 2, w, h, 1, 0xFFFFFF);
  addChildAt(back, 0);
  setWidth(sw);
  setHeight(sh);
}

void AppStartMovie::destory() {
  if (destroyed()) return;
  if (mc()) mc()->stop();
  if (watch_) removeEventListener(watch_);
  watch_ = 0;
  if (delayTimer_) rt::clearTimeout(delayTimer_);
  delayTimer_ = 0;
  callback_ = nullptr;
  UISimpleBase::destory();
}

}  // namespace shell::com::display
