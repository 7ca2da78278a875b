/*
 * Shows the result card over a finished game, with the score and a small copy of the screenshot,
 * and shares the picture on a click. take supplies an overlay, setData fills it, and dispose frees
 * the picture and returns the overlay to the pool. A tip reports the outcome of sharing and hides
 * itself by a timer, whose id in tipTimer_ is 0 while none is running.
 */
#include "shell/com/display/ui/game/UIShare.h"

#include <algorithm>

#include "rt/events/MouseEvent.h"
#include "rt/time/TimerQueue.h"
#include "shell/com/manager/ShareManager.h"
#include "shell/com/vo/GameVO.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/pools/ObjectPool.h"
#include "shell/qrm/myTools/tool/SoundController.h"

namespace shell::com::display::ui::game {

using mobileTool::vo::AppVO;
using qrm::myTools::pools::ObjectPool;

namespace {
// Where the card's art puts the screenshot copy, from the corner point.
constexpr double THUMB_X = -158, THUMB_Y = -74;
}  // namespace

UIShare::UIShare(rt::Ref<rt::DisplayObject> skin) : UIBase(std::move(skin)) {
  const double W = AppVO::STAGE_WIDTH, H = AppVO::STAGE_HEIGHT;
  share_btn = wrap<qrm::myTools::ui::TouchScreenButton>("share_btn");
  if (share_btn) {
    // Button, card and tip are placed at the same corner point, 30 units in from the right and
    // bottom edges.
    share_btn->setPoint(W - 30, H - 30);
    share_btn->addEventListener(rt::MouseEvent::CLICK, this, &UIShare::onShare);
  }
  if (auto* card = dynamic_cast<rt::DisplayObjectContainer*>(part("card"))) {
    card_ = card;
    card->setX(W - 30);
    card->setY(H - 30);
    scoreTxt_ = dynamic_cast<rt::TextField*>(card->getChildByName("score_txt"));
    thumb_ = rt::make<rt::Bitmap>(nullptr, true);
    thumb_->setName("thumb");
    card->addChild(thumb_);
  }
  // The tip stands over the card, above the share button.
  if (auto* tip = dynamic_cast<rt::DisplayObjectContainer*>(part("tip"))) {
    tip_ = tip;
    tip->setX(W - 30);
    tip->setY(H - 30);
    // The tip lies over the card, so it is made to ignore presses.
    tip->setMouseEnabled(false);
    tip->setMouseChildren(false);
    tip->setVisible(false);
    tipTxt_ = dynamic_cast<rt::TextField*>(tip->getChildByName("tip_txt"));
  }
}

// A pooled overlay is reused as it is; the linked skin is needed just when the pool is empty and a
// new one must be built.
rt::Ref<UIShare> UIShare::take() {
  if (ObjectPool::size(typeid(UIShare)) > 0) return ObjectPool::get<UIShare>();
  return rt::cast<UIShare>(ObjectPool::getObject(qrm::myTools::pools::Class::of<UIShare>(), {linked(SKIN)}));
}

void UIShare::setData(const rt::Value& v) {
  UIBase::setData(v);
  score_ = static_cast<int>(v[0].toInt());
  picture_ = v[1].ref<rt::BitmapData>();
  // -1 stands for a win without a score, while 0 is a real score and reads "得分：0".
  if (rt::TextField* t = scoreTxt_.get()) t->setText(score_ == -1 ? "胜利！" : "得分：" + std::to_string(score_));
  if (thumb_) {
    thumb_->setBitmapData(picture_);
    if (picture_ && picture_->width() > 0 && picture_->height() > 0) {
      // The smaller ratio keeps the whole picture inside the thumbnail box. A picture twice the
      // box's width and three times its height gets s = 1/3: it fills the height, covers two
      // thirds of the width, and is centred with a sixth of THUMB_W free on either side.
      double s = std::min(THUMB_W / picture_->width(), THUMB_H / picture_->height());
      thumb_->setScaleX(s);
      thumb_->setScaleY(s);
      thumb_->setX(THUMB_X + (THUMB_W - picture_->width() * s) / 2);
      thumb_->setY(THUMB_Y + (THUMB_H - picture_->height() * s) / 2);
    }
  }
}

void UIShare::onShare(rt::Event&) {
  qrm::myTools::tool::SoundController::instance().play("share");
  rt::Ref<UIShare> self(this);
  // Holds the picture for the length of the share call, even if the overlay is disposed meanwhile.
  rt::Ref<rt::BitmapData> pic = picture_;
  const vo::GameVO& g = vo::GameVO::I();
  std::string folder = manager::ShareManager::I().share(g.curGameType, g.curGameID, score_, pic.get());
  // An empty folder name is the sign of failure; otherwise it names the place shown in the tip.
  if (folder.empty()) {
    showTip(manager::ShareManager::TIPS_SAVE_FAIL);
    return;
  }
  showTip(std::string(TIPS_SAVED) + "\n" + folder);
  // A folder too long for its line keeps its end, cut before a character's first byte.
  rt::TextField* t = tipTxt_.get();
  // Each round drops one more whole character from the front until the text fits. Bytes of the
  // form 10xxxxxx continue a UTF-8 character, so with a three-byte character in front, cut steps
  // from 0 to 1 and then on to 3. The bound on cut ends the loop even if the text never fits.
  std::size_t cut = 0;
  while (t && (t->numLines() > 2 || t->textWidth() > t->boxWidth()) && cut + 1 < folder.size()) {
    ++cut;
    while (cut < folder.size() && (static_cast<unsigned char>(folder[cut]) & 0xC0) == 0x80) ++cut;
    t->setText(std::string(TIPS_SAVED) + "\n…" + folder.substr(cut));
  }
}

void UIShare::showTip(const std::string& text) {
  rt::DisplayObject* tip = tip_.get();
  if (!tip) return;
  if (rt::TextField* t = tipTxt_.get()) t->setText(text);
  tip->setVisible(true);
  // Without this, the timer of an earlier tip would hide the new one too soon.
  if (tipTimer_) rt::clearTimeout(tipTimer_);
  rt::Weak<UIShare> weak(this);
  tipTimer_ = rt::setTimeout(
      [weak] {
        if (rt::Ref<UIShare> self = weak.lock()) {
          self->tipTimer_ = 0;
          self->hideTip();
        }
      },
      TIP_MS);
}

void UIShare::hideTip() {
  if (tipTimer_) rt::clearTimeout(tipTimer_);
  tipTimer_ = 0;
  if (rt::DisplayObject* tip = tip_.get()) tip->setVisible(false);
}

void UIShare::dispose() {
  rt::Ref<UIShare> self(this);
  // Stops the timer too, so it cannot hide a tip after the overlay has been taken from the pool
  // again.
  hideTip();
  // The overlay was the last one that could share these pixels.
  if (thumb_) thumb_->setBitmapData(nullptr);
  // The pixels are freed here at once, so code that needs the picture for longer must copy it
  // before the overlay is disposed.
  if (picture_) picture_->dispose();
  picture_.reset();
  // The stored value also refers to the picture. The base version is called because this class's
  // own setData would rewrite the score and thumbnail.
  UIBase::setData(rt::Value());
  UIBase::dispose();
}

void UIShare::destory() {
  if (destroyed()) return;
  if (share_btn) share_btn->removeEventListener(rt::MouseEvent::CLICK, this, &UIShare::onShare);
  hideTip();
  if (thumb_) thumb_->setBitmapData(nullptr);
  picture_.reset();
  UIBase::destory();
}

}  // namespace shell::com::display::ui::game
