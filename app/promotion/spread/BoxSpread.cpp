/*
 * Builds a box from an ImageLoader and a close button and fits the loaded picture into the stage.
 * setData() hides the box and starts the load; onComplete() then places and shows it, while
 * onClose() takes it down. Taking down goes through SpreadManager::hide(), which calls dispose().
 * The stage size comes from the manager, so it must be known there before a box is built.
 */
#include "promotion/spread/BoxSpread.h"

#include <algorithm>
#include <cmath>

#include "promotion/spread/SpreadEvent.h"
#include "promotion/spread/SpreadManager.h"
#include "rt/display/MovieClip.h"
#include "rt/events/MouseEvent.h"
#include "rt/net/Browser.h"
#include "shell/qrm/myTools/pools/Class.h"

namespace promotion::spread {

using shell::qrm::myTools::ui::TouchScreenButton;
namespace pools = shell::qrm::myTools::pools;

// 1280 x 720 gives max(1.499, 1.125), rounded to 1.5; 480 x 320 gives 0.6, raised to 1.
double BoxSpread::scaleFor(int w, int h) {
  double s = std::max(w / DESIGN_W, h / DESIGN_H);
  s = std::floor(s * 10 + 0.5) / 10;
  return std::max(s, 1.0);
}

BoxSpread::BoxSpread() : UIBase(rt::make<rt::MovieClip>(), false) {
  auto& m = SpreadManager::I();
  btnScale = scaleFor(m.stageWidth, m.stageHeight);
  auto* s = static_cast<rt::MovieClip*>(skin());
  img = pools::create<ImageLoader>(rt::Ref<rt::DisplayObject>(rt::make<rt::MovieClip>()));
  img->center = false;
  s->addChildAt(img, 0);
  close_btn = pools::create<TouchScreenButton>(linked("spread_close_btn"));
  close_btn->setName("close_btn");
  s->addChild(close_btn);
  img->setName("img");
  img->addEventListener(rt::MouseEvent::CLICK, this, &BoxSpread::onPicture);
  close_btn->addEventListener(rt::MouseEvent::CLICK, this, &BoxSpread::onCloseButton);
}

void BoxSpread::listen(bool on) {
  if (on) {
    img->addEventListener(ImageLoader::COMPLETE, this, &BoxSpread::onComplete);
    img->addEventListener(ImageLoader::CLOSE, this, &BoxSpread::onClose);
  } else {
    img->removeEventListener(ImageLoader::COMPLETE, this, &BoxSpread::onComplete);
    img->removeEventListener(ImageLoader::CLOSE, this, &BoxSpread::onClose);
  }
}

void BoxSpread::setData(const SpreadVO& vo) {
  data_ = vo;
  setVisible(false);
  // Listening first: a cached picture completes inside load().
  listen(true);
  // Handled like a failed load. onClose() has the box disposed, so nothing may follow it here.
  if (!vo.hasPicture()) {
    rt::Event e(ImageLoader::CLOSE);
    onClose(e);
    return;
  }
  img->load(*vo.imgUrl, "");
}

void BoxSpread::onComplete(rt::Event&) {
  listen(false);
  auto& m = SpreadManager::I();
  double sw = m.stageWidth, sh = m.stageHeight;
  double bw = img->bitmapWidth, bh = img->bitmapHeight;
  // The smaller ratio keeps the whole picture visible: 800 x 600 on a 1280 x 720 stage gives f =
  // 1.2, so 960 x 720 at x = 160, y = 0.
  double f = std::min(sw / bw, sh / bh);
  double w = bw * f, h = bh * f;
  double x = (sw - w) / 2, y = (sh - h) / 2;
  img->setX(x);
  img->setY(y);
  img->setScaleX(w / bw);
  img->setScaleY(h / bh);
  if (close_btn) {
    close_btn->setScaleX(btnScale);
    close_btn->setScaleY(btnScale);
    close_btn->setX(x + w - 30 * btnScale);
    close_btn->setY(y + 30 * btnScale);
  }
  setVisible(true);
  m.send(SpreadEvent::SHOW_IMAGE_SUCCESS);
}

void BoxSpread::onClose(rt::Event&) {
  listen(false);
  // hide() drops the manager's reference to this box; self keeps it alive until the handler ends.
  rt::Ref<BoxSpread> self(this);
  auto& m = SpreadManager::I();
  m.hide();
  m.send(SpreadEvent::LOAD_IMAGE_ERROR);
}

void BoxSpread::onCloseButton(rt::Event&) {
  rt::Ref<BoxSpread> self(this);
  auto& m = SpreadManager::I();
  m.hide();
  m.send(SpreadEvent::CLOSE_IMAGE);
}

void BoxSpread::onPicture(rt::Event&) {
  if (data_.hasTarget()) rt::net::openInBrowser(*data_.gameUrl);
  SpreadManager::I().send(SpreadEvent::CLICK_IMAGE);
}

void BoxSpread::dispose() {
  // Listeners go first, so a reused box hears no outcome of its last load.
  listen(false);
  img->cancel();
  UIBase::dispose();
}

}  // namespace promotion::spread
