/*
 * Imitates an ad SDK by drawing a banner and a full-stage panel, logging the requests and
 * reporting outcomes as events. Both drawings live in one overlay sprite that is kept as the
 * stage's last child. An interstitial runs from cacheInterstitial through a timer that sets ready_
 * to showInterstitial, which uses ready_ up, and ends in closeInterstitial, which sends DISMISSED.
 * Without a Runtime the show calls only log.
 */
#include "rt/native/Ads.h"

#include <algorithm>
#include <cmath>

#include "rt/core/Scope.h"
#include "rt/display/TextField.h"
#include "rt/events/MouseEvent.h"
#include "rt/native/CallLog.h"
#include "rt/time/Runtime.h"
#include "rt/time/TimerQueue.h"

namespace rt::native {

namespace {
// Built on first use; this reference keeps the instance alive until reset.
Ref<Ads>& slot() {
  static Ref<Ads> a;
  return a;
}

const char* sizeName(BannerSize s) {
  switch (s) {
    case BannerSize::Standard: return "standard";
    case BannerSize::FullBanner: return "fullBanner";
    case BannerSize::Leaderboard: return "leaderboard";
  }
  return "?";
}

Ref<TextField> label(const std::string& text, double w, double h, double size, std::uint32_t color) {
  auto t = make<TextField>();
  TextFormat f;
  f.size = size;
  f.color = color;
  f.bold = true;
  f.align = TextAlign::Center;
  t->setDefaultTextFormat(f);
  t->setBoxSize(w, h);
  t->setSelectable(false);
  t->setMouseEnabled(false);
  t->setText(text);
  // Centred once the text is set, as textHeight depends on it. The text begins GUTTER below the
  // field's top, so the field moves up by that much: with h 50 and text height 30 the text starts
  // at 10.
  t->setY((h - t->textHeight()) / 2 - TextField::GUTTER);
  return t;
}
}  // namespace

Ads& Ads::instance() {
  if (!slot()) slot() = make<Ads>();
  return *slot();
}

void Ads::reset() { slot().reset(); }

Ads::~Ads() {
  // The static slot may be destroyed at process exit, when the Runtime is already gone.
  if (cacheTimer_ && Runtime::exists()) Runtime::current().timers().clear(cacheTimer_);
  if (overlay_) {
    // This listener and the one on the stage capture a bare this, so both must go before the
    // object does.
    overlay_->removeEventListener(frameListener_);
    if (auto* p = overlay_->parent()) p->removeChild(overlay_.get());
  }
  if (auto st = stage_.lock()) st->removeEventListener(addedListener_);
}

int Ads::bannerWidth(BannerSize s) { return s == BannerSize::Standard ? 320 : s == BannerSize::FullBanner ? 468 : 728; }
int Ads::bannerHeight(BannerSize s) { return s == BannerSize::Standard ? 50 : s == BannerSize::FullBanner ? 60 : 90; }

// Keeps exactly four keys: missing ones become empty and extra ones are ignored. The log gets
// CallLog::secret's digest instead of the key.
void Ads::setKeys(const std::vector<std::string>& keys) {
  keys_.assign(4, "");
  std::string line = "ads.setKeys";
  for (std::size_t i = 0; i < 4; ++i) {
    if (i < keys.size()) keys_[i] = keys[i];
    line += " k" + std::to_string(i + 1) + "=" + CallLog::secret(keys_[i]);
  }
  CallLog::append(line);
}

// Returns the overlay attached to the current stage and on top. A first call or a changed stage
// builds a new one; an overlay that was merely taken off is added back with its listeners.
Sprite& Ads::ensureOverlay() {
  Stage* now = &Runtime::current().stage();
  if (!overlay_ || stage_.get() != now) {
    if (auto old = stage_.lock()) old->removeEventListener(addedListener_);
    overlay_ = make<Sprite>();
    overlay_->setName(OVERLAY_NAME);
    stage_ = now;
    // Whatever the app adds to the stage goes below the overlay.
    addedListener_ = now->addEventListener(Event::ADDED, [this](Event& e) {
      auto* t = dynamic_cast<DisplayObject*>(e.target());
      // Only direct children of the stage can cover the overlay, so deeper additions and the
      // overlay's own are passed over.
      if (t && t != overlay_.get() && t->parent() == stage_.get()) keepOnTop();
    });
    // Reordering without "added" (setChildIndex, swapChildren) is caught per frame.
    frameListener_ = overlay_->addEventListener(Event::ENTER_FRAME, [this](Event&) { keepOnTop(); });
  }
  if (overlay_->parent() != now) now->addChild(overlay_);
  keepOnTop();
  return *overlay_;
}

void Ads::keepOnTop() {
  auto st = stage_.lock();
  if (!st || !overlay_ || overlay_->parent() != st.get()) return;
  int last = st->numChildren() - 1;
  // Moves the overlay only when something lies above it, since this runs on every frame.
  if (st->getChildIndex(overlay_.get()) != last) st->setChildIndex(overlay_.get(), last);
}

void Ads::showBanner(BannerSize size, int position) {
  CallLog::append(std::string("ads.showBanner size=") + sizeName(size) + " position=" + std::to_string(position));
  if (!Runtime::exists()) return;
  Sprite& ov = ensureOverlay();
  if (banner_) ov.removeChild(banner_.get());
  Stage& st = Runtime::current().stage();
  double w = bannerWidth(size), h = bannerHeight(size);
  banner_ = make<Sprite>();
  banner_->setName(BANNER_NAME);
  auto& g = banner_->graphics();
  g.lineStyle(2, 0x8A8A8A);
  g.beginFill(0xFFF6D5);
  g.drawRect(0, 0, w, h);
  g.endFill();
  // The font is half the banner height, at most 28: height 50 gives 25, height 60 gives 28.
  banner_->addChild(label("广告 AD", w, h, std::min(28.0, h * 0.5), 0x5A4A2A));
  banner_->setX(std::round((st.stageWidth() - w) / 2));
  // Every position other than POSITION_TOP means the bottom edge.
  banner_->setY(position == POSITION_TOP ? 0 : st.stageHeight() - h);
  ov.addChild(banner_);
}

void Ads::hideBanner() {
  CallLog::append("ads.hideBanner");
  if (!banner_) return;
  if (auto* p = banner_->parent()) p->removeChild(banner_.get());
  banner_.reset();
  // An empty overlay leaves the stage but is kept, and ensureOverlay adds it back when needed.
  if (overlay_ && overlay_->numChildren() == 0 && overlay_->parent()) overlay_->parent()->removeChild(overlay_.get());
}

bool Ads::bannerShown() const { return banner_ && banner_->parent(); }

void Ads::cacheInterstitial() {
  CallLog::append("ads.cacheInterstitial");
  // One ad at a time: a request does nothing while an ad is ready or on its way.
  if (ready_ || caching_) return;
  caching_ = true;
  // Held weakly, so a callback that runs after reset finds no instance and stops.
  auto done = [self = Weak<Ads>(this)] {
    auto a = self.lock();
    if (!a) return;
    a->caching_ = false;
    a->cacheTimer_ = 0;
    if (a->cacheFails_) {
      CallLog::append("ads.failed");
      a->dispatchEvent(make<Event>(FAILED));
    } else {
      a->ready_ = true;
      CallLog::append("ads.interstitialReady");
    }
  };
  // There is no timer to wait on without a Runtime, so the outcome is settled within this call.
  if (!Runtime::exists()) return done();
  scope::Guard appWide(0);  // the SDK outlives the screen that asked
  cacheTimer_ = Runtime::current().timers().setTimeout(done, CACHE_MS);
}

void Ads::notifyLater(const char* type) {
  scope::Guard appWide(0);
  // The lambda keeps type as a bare pointer, so pass a string that lives until the event is sent.
  Runtime::current().post([self = Weak<Ads>(this), type] {
    if (auto a = self.lock()) a->dispatchEvent(make<Event>(type));
  });
}

void Ads::showInterstitial() {
  CallLog::append(std::string("ads.showInterstitial ready=") + (ready_ ? "true" : "false"));
  if (!Runtime::exists()) return;
  // Refusal leaves ready_ as it was, so an ad cached while a panel is up can still be shown later.
  if (!ready_ || panel_) {
    CallLog::append("ads.failed");
    notifyLater(FAILED);
    return;
  }
  ready_ = false;
  Sprite& ov = ensureOverlay();
  Stage& st = Runtime::current().stage();
  double W = st.stageWidth(), H = st.stageHeight();
  panel_ = make<Sprite>();
  panel_->setName(INTERSTITIAL_NAME);
  // The shade takes every press, so nothing below reacts while it is shown.
  auto& g = panel_->graphics();
  g.beginFill(0x000000, 0.7);
  g.drawRect(0, 0, W, H);
  g.endFill();
  // Takes 70% of each side, centred: a stage of 1000 by 600 gives a panel of 700 by 420 at 150,
  // 90.
  double pw = std::round(W * 0.7), ph = std::round(H * 0.7), px = std::round((W - pw) / 2),
         py = std::round((H - ph) / 2);
  g.lineStyle(4, 0x8A8A8A);
  g.beginFill(0xFFF6D5);
  g.drawRoundRect(px, py, pw, ph, 24);
  g.endFill();
  auto title = label("广告 AD", pw, ph, std::min(72.0, ph / 5), 0x5A4A2A);
  title->setX(px);
  // label has already set y to centre the text within ph, so py is added to it.
  title->setY(title->y() + py);
  panel_->addChild(title);

  auto close = make<Sprite>();
  close->setName(CLOSE_NAME);
  close->setButtonMode(true);
  auto& cg = close->graphics();
  cg.beginFill(0x5A4A2A);
  cg.drawCircle(0, 0, 28);
  cg.endFill();
  cg.lineStyle(5, 0xFFFFFF);
  cg.moveTo(-10, -10);
  cg.lineTo(10, 10);
  cg.moveTo(10, -10);
  cg.lineTo(-10, 10);
  close->setX(px + pw - 20);
  close->setY(py + 20);
  // A strong reference would close a cycle, because Ads owns panel_, which owns this button and
  // its listener.
  close->addEventListener(MouseEvent::CLICK, [self = Weak<Ads>(this)](Event&) {
    if (auto a = self.lock()) a->closeInterstitial();
  });
  panel_->addChild(close);
  ov.addChild(panel_);
}

bool Ads::interstitialShown() const { return panel_ && panel_->parent(); }

void Ads::closeInterstitial() {
  if (!panel_) return;
  CallLog::append("ads.dismissed");
  // A DISMISSED listener may call reset; this reference keeps the object until the dispatch is
  // over.
  Ref<Ads> keep(this);
  if (auto* p = panel_->parent()) p->removeChild(panel_.get());
  // Cleared before DISMISSED goes out, so a listener already sees the interstitial as gone.
  panel_.reset();
  if (overlay_ && overlay_->numChildren() == 0 && overlay_->parent()) overlay_->parent()->removeChild(overlay_.get());
  dispatchEvent(make<Event>(DISMISSED));
}

}  // namespace rt::native
