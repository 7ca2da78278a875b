/*
 * Puts boxes, the loading indicator and tips on the stage layers that init creates, taking the
 * views from ObjectPool and giving them back through dispose. Adding or removing a dim rectangle
 * sends CLOSE_TOUCH or OPEN_TOUCH, and TouchManager answers the latter by reading box and loading,
 * so the hide methods empty those fields before the event goes out. init must run first: without
 * its layers the show methods display nothing.
 */
#include "leaderboard/rankUI/UIManager.h"

#include <algorithm>
#include <memory>

#include "leaderboard/rankUI/Const.h"
#include "leaderboard/rankUI/RankManager.h"
#include "leaderboard/rankUI/event/RankEvent.h"
#include "leaderboard/rankUI/event/RankEventDispatcher.h"
#include "rt/core/Singletons.h"
#include "rt/tween/Tween.h"

namespace leaderboard::rankUI {

using utils::poor::ObjectPool;

namespace {
std::unique_ptr<UIManager>& slot() {
  static auto* s = new std::unique_ptr<UIManager>();
  return *s;
}
void send(const char* type) { event::RankEventDispatcher::I().dispatchEvent(rt::make<event::RankEvent>(type)); }
rt::Ref<rt::Sprite> layer(rt::Stage* stage, const char* name, bool input) {
  auto l = rt::make<rt::Sprite>();
  l->setName(name);
  l->setMouseEnabled(input);
  l->setMouseChildren(input);
  stage->addChild(l);
  return l;
}
}  // namespace

UIManager& UIManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::make_unique<UIManager>(); }, [] { slot().reset(); }, 0);
}
bool UIManager::exists() { return slot() != nullptr; }

// The smaller ratio wins so that the whole design fits: a 960 by 640 stage gives min(1.5, 1) = 1.
double UIManager::fitScale() {
  auto& m = RankManager::I();
  return std::min(m.stageWidth / double(Const::UI_WIDTH), m.stageHeight / double(Const::UI_HEIGHT));
}

void UIManager::init(rt::Stage* stage) {
  if (boxLayer || !stage) return;
  boxBlackLayer = layer(stage, "boxBlackLayer", true);
  boxLayer = layer(stage, "boxLayer", true);
  loadingBlackLayer = layer(stage, "loadingBlackLayer", true);
  // The indicator takes no taps, so the board box stays usable under it.
  loadingLayer = layer(stage, "loadingLayer", false);
  tipsLayer = layer(stage, "tipsLayer", false);
}

void UIManager::placeCentre(rt::DisplayObject* o) const {
  auto& m = RankManager::I();
  o->setX(m.stageWidth / 2.0);
  o->setY(m.stageHeight / 2.0);
}

void UIManager::putBlack(rt::Ref<ui::Black>& s, rt::Sprite* l, double alpha) {
  // A rectangle already standing is kept as it is, and CLOSE_TOUCH is not sent again for it.
  if (s) return;
  auto& m = RankManager::I();
  s = ObjectPool::getObject<ui::Black>(m.stageWidth, m.stageHeight);
  s->setAlpha(alpha);
  l->addChild(s);
  send(event::RankEvent::CLOSE_TOUCH);
}

void UIManager::takeBlack(rt::Ref<ui::Black>& s) {
  if (!s) return;
  // The local reference keeps the rectangle alive until it is pooled, while listeners of
  // OPEN_TOUCH already find the slot empty.
  rt::Ref<ui::Black> b = std::move(s);
  s.reset();
  if (b->parent()) b->parent()->removeChild(b.get());
  ObjectPool::disposeObject(b.get());
  send(event::RankEvent::OPEN_TOUCH);
}

void UIManager::hideBox() {
  if (box) {
    rt::Ref<ui::UIBoxBase> b = std::move(box);
    box.reset();
    b->dispose();
  }
  takeBlack(boxBlack);
}

int UIManager::showLoading(bool mouseEnabled) {
  // Counted even when the indicator is already up, so the newest request takes it over: with
  // tokens 1 and 2 handed out, hideLoading(1) returns early and hideLoading(2) hides it.
  ++loadingToken_;
  if (loading || !loadingLayer) return loadingToken_;
  if (!mouseEnabled) putBlack(loadingBlack, loadingBlackLayer.get(), 0);
  loading = ObjectPool::getObject<ui::UILoading>();
  placeCentre(loading->content.get());
  loading->start();
  loadingLayer->addChild(loading->content);
  return loadingToken_;
}

void UIManager::hideLoading(int token) {
  if (token != 0 && token != loadingToken_) return;  // a later request owns it now
  if (loading) {
    rt::Ref<ui::UILoading> l = std::move(loading);
    loading.reset();
    l->dispose();
  }
  takeBlack(loadingBlack);
}

void UIManager::releaseTips() {
  if (!tips) return;
  rt::Ref<ui::UITips> t = std::move(tips);
  tips.reset();
  t->dispose();
}

void UIManager::showTips(const std::string& msg) {
  if (!tipsLayer) return;
  // The old tip goes back before the pool is asked, so the same object may come straight out
  // again; its dispose has killed the earlier fade by then.
  releaseTips();
  rt::Ref<ui::UITips> t = ObjectPool::getObject<ui::UITips>();
  tips = t;
  t->setText(msg);
  placeCentre(t->content.get());
  // A pooled tip can still have alpha 0 from its last fade.
  t->setAlpha(1);
  tipsLayer->addChild(t->content);
  ui::UITips* raw = t.get();
  rt::tween::to(t->content.get(), 1.0,
                {.props = {{rt::tween::Prop::Alpha, 0}},
                 .delay = 2.0,
                 .ease = rt::tween::Ease::Linear,
                 .onComplete = [this, raw] {
                   // The raw pointer is compared, not followed: a fade that ends must not release
                   // a tip other than its own.
                   if (tips.get() == raw) releaseTips();
                 }});
}

}  // namespace leaderboard::rankUI
