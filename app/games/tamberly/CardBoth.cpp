/*
 * Flies a word pair over the stage as one tween sequence: drop, speech, wait, flight to the slot,
 * then the callback. run() keeps the sequence in timeline_, which setPause() and endTimeline() act
 * on and which is emptied on arrival. init() must come before run(), because it sets the record
 * whose recordings are measured and played and puts the scale back to 1.
 */
#include "games/tamberly/CardBoth.h"

#include "framework/manager/GameManager.h"
#include "framework/utils/GameObjectPool.h"
#include "games/wordkit/OneLine.h"
#include "games/wordkit/SoundPlayer.h"

namespace games::tamberly {

using framework::display::ui::Skin;
using framework::utils::create;
using rt::tween::Ease;
using rt::tween::Prop;
using wordkit::SoundPlayer;

void CardBoth::build() {
  UIGameBase::build();
  cn_txt = create<framework::display::text::MultiLineTxtItem>(Skin(child<rt::DisplayObject>("cn_txt")));
  // Remembers the size set in the skin, so each init() fits its word from there and not from a
  // size shrunk for an earlier one.
  if (cn_txt->_txt) cnSize_ = cn_txt->_txt->defaultTextFormat().size;
  en_txt = create<framework::display::text::OneLineTxtItemCenter>(Skin(child<rt::DisplayObject>("en_txt")));
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
}

void CardBoth::init(rt::Ref<wordkit::word::WordVO> vo) {
  wordVO = std::move(vo);
  setScaleX(1);
  setScaleY(1);
  en_txt->setText(wordVO ? wordVO->english : "");
  // On one line: a break could fall inside a word ("书桌，课 / 桌").
  wordkit::OneLine::show(*cn_txt, wordVO ? wordVO->chinese : "", cnSize_, MIN_SIZE);
}

double CardBoth::waitSeconds() const {
  if (!wordVO) return 1;
  rt::Ref<SoundPlayer> p = SoundPlayer::I();
  // Lengths are in milliseconds: recordings of 800 and 1200 give 2 + 1 = 3 seconds.
  return (p->getSoundLength(wordVO->englishSoundUrl) + p->getSoundLength(wordVO->chineseSoundUrl)) / 1000 + 1;
}

void CardBoth::run(rt::Point start, rt::Point mid, rt::Point end, std::function<void()> callback) {
  // A flight still under way is killed and its callback dropped without being called.
  endTimeline();
  callback_ = std::move(callback);
  setPosition(start);
  double wait = waitSeconds();  // measured as the flight starts
  auto seq = rt::tween::sequence();
  seq->to(content.get(), DROP_SECONDS, {.props = {{Prop::X, mid.x}, {Prop::Y, mid.y}}, .ease = Ease::CircOut})
      .call(guard(this, [this] { speak(); }))
      .wait(wait)
      .call([] { framework::manager::GameManager::I()->startSound("tmb.s_fly"); })
      .to(content.get(), FLY_SECONDS,
          {.props = {{Prop::X, end.x}, {Prop::Y, end.y}, {Prop::ScaleX, END_SCALE}, {Prop::ScaleY, END_SCALE}},
           .ease = Ease::CircOut})
      .onComplete(guard(this, [this] {
        // Timeline and callback are cleared before the call, so the callback may start a new run()
        // or dispose of the card.
        timeline_.reset();
        std::function<void()> cb = std::move(callback_);
        callback_ = nullptr;
        if (cb) cb();  // nothing of the card is touched after it
      }));
  timeline_ = seq->start();
  // A flight started during a pause stays at its start until setPause(false).
  if (pause_) timeline_->pause();
}

void CardBoth::speak() {
  if (!wordVO) return;
  std::string cn = wordVO->chineseSoundUrl;
  // The address is captured by value, so the second recording does not depend on the card, which
  // may carry another word by then.
  SoundPlayer::I()->play(wordVO->englishSoundUrl, [cn] { SoundPlayer::I()->play(cn); });
}

void CardBoth::setPause(bool v) {
  pause_ = v;
  if (!timeline_) return;
  v ? timeline_->pause() : timeline_->resume();
}

void CardBoth::endTimeline() {
  if (rt::Ref<rt::tween::Sequence> t = std::move(timeline_)) t->kill();
  callback_ = nullptr;
}

void CardBoth::dispose() {
  rt::Ref<CardBoth> self(this);
  endTimeline();
  // run() reads this flag, so a card pooled while paused would otherwise hang at the start of its
  // next flight.
  pause_ = false;
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPool::disposeObject(self);
}

void CardBoth::destory() {
  if (destored) return;
  endTimeline();
  if (cn_txt) cn_txt->destory();
  if (en_txt) en_txt->destory();
  UIGameBase::destory();
}

}  // namespace games::tamberly
