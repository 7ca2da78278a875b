#include "shell/com/display/ui/game/UIShare.h"

#include <algorithm>

#include "shell/com/manager/ShareManager.h"
#include "shell/com/vo/GameVO.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/pools/ObjectPool.h"
#include "shell/qrm/myTools/tool/SoundController.h"
#include "rt/events/MouseEvent.h"

namespace shell::com::display::ui::game {

using mobileTool::vo::AppVO;
using qrm::myTools::pools::ObjectPool;

namespace {
constexpr double CARD_ABOVE_BUTTON = 96;  // the card stands on the button
constexpr double THUMB_X = -206, THUMB_Y = -226;
}  // namespace

UIShare::UIShare(rt::Ref<rt::DisplayObject> skin) : UIBase(std::move(skin)) {
  const double W = AppVO::STAGE_WIDTH, H = AppVO::STAGE_HEIGHT;
  share_btn = wrap<qrm::myTools::ui::TouchScreenButton>("share_btn");
  if (share_btn) {
    share_btn->setPoint(W - 30, H - 30);
    share_btn->addEventListener(rt::MouseEvent::CLICK, this, &UIShare::onShare);
  }
  if (auto* card = dynamic_cast<rt::DisplayObjectContainer*>(part("card"))) {
    card_ = card;
    card->setX(W - 30);
    card->setY(H - 30 - CARD_ABOVE_BUTTON);
    scoreTxt_ = dynamic_cast<rt::TextField*>(card->getChildByName("score_txt"));
    thumb_ = rt::make<rt::Bitmap>(nullptr, true);
    thumb_->setName("thumb");
    card->addChild(thumb_);
  }
}

rt::Ref<UIShare> UIShare::take() {
  if (ObjectPool::size(typeid(UIShare)) > 0) return ObjectPool::get<UIShare>();
  return rt::cast<UIShare>(ObjectPool::getObject(qrm::myTools::pools::Class::of<UIShare>(), {linked(SKIN)}));
}

void UIShare::setData(const rt::Value& v) {
  UIBase::setData(v);
  score_ = static_cast<int>(v[0].toInt());
  picture_ = v[1].ref<rt::BitmapData>();
  if (rt::TextField* t = scoreTxt_.get()) t->setText(score_ == -1 ? "胜利！" : "得分：" + std::to_string(score_));
  if (thumb_) {
    thumb_->setBitmapData(picture_);
    if (picture_ && picture_->width() > 0 && picture_->height() > 0) {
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
  rt::Ref<rt::BitmapData> pic = picture_;
  const vo::GameVO& g = vo::GameVO::I();
  manager::ShareManager::I().share(g.curGameType, g.curGameID, score_, pic.get());
}

void UIShare::dispose() {
  rt::Ref<UIShare> self(this);
  // The overlay was the last one that could share these pixels.
  if (thumb_) thumb_->setBitmapData(nullptr);
  if (picture_) picture_->dispose();
  picture_.reset();
  UIBase::setData(rt::Value());
  UIBase::dispose();
}

void UIShare::destory() {
  if (destroyed()) return;
  if (share_btn) share_btn->removeEventListener(rt::MouseEvent::CLICK, this, &UIShare::onShare);
  if (thumb_) thumb_->setBitmapData(nullptr);
  picture_.reset();
  UIBase::destory();
}

}  // namespace shell::com::display::ui::game
