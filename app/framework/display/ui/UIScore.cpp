/*
 * Draws a number as a row of pooled digit clips and can count up or down to a new value.
 * setScore() either draws at once or starts a tween on running_, whose updates go through the same
 * draw(). Each draw replaces the whole row and stores the drawn number in score.
 */
#include "framework/display/ui/UIScore.h"

#include <cmath>
#include <cstdlib>

#include "framework/utils/GameObjectPool.h"

namespace framework::display::ui {

UIScore::UIScore(rt::DisplayObjectContainer* target, const std::string& numName)
    : UIScore(target, utils::ClassRef::asset(numName)) {}

UIScore::UIScore(rt::DisplayObjectContainer* target, utils::ClassRef numClass)
    : num_(std::move(numClass)), holder_(rt::make<rt::Sprite>()) {
  if (target) target->addChild(holder_);
}

// The tween writes to running_ and its callbacks use this, so it must not outlive the object.
UIScore::~UIScore() { endCount(); }

void UIScore::endCount() {
  if (count_) {
    rt::Ref<rt::tween::Tween> t = std::move(count_);
    t->kill();
  }
}

void UIScore::setScore(int v, int len, bool useTween, double second) {
  // A count still running would draw over the new score.
  endCount();
  if (!useTween) {
    draw(v, len);
    return;
  }
  // draw() keeps score up to date, so a count started during another goes on from the number on
  // screen.
  running_ = score;
  int shown = len == 0 ? 1 : len;
  count_ = rt::tween::toFields(rt::Ref<rt::Object>(this), second,
                               {.fields = {{&running_, static_cast<double>(v)}},
                                .onComplete =
                                    [this, v, shown] {
                                      count_.reset();
                                      // Updates drop the fraction, so 9.8 shows as 9; this last
                                      // draw puts the exact target.
                                      draw(v, shown);
                                    },
                                .onUpdate = [this, shown] { draw(static_cast<int>(std::trunc(running_)), shown); }});
}

void UIScore::draw(int v, int len) {
  for (auto& d : digits_) {
    holder_->removeChild(d.get());
    // Handed back under num_, the same class that getObject() asks for below.
    utils::GameObjectPool::disposeObject(d, num_);
  }
  digits_.clear();
  score = v;
  // Widened first, because the lowest int has no positive counterpart in int.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(v)));
  std::string sign = v < 0 ? "-" : "";
  // 42 with len 5 becomes 00042; a number longer than len is not cut.
  if (static_cast<int>(sign.size() + digits.size()) < len)
    digits.insert(0, static_cast<std::size_t>(len) - digits.size(), '0');
  std::string s = sign + digits;
  int n = static_cast<int>(s.size());
  for (int i = 0; i < n; ++i) {
    auto clip = rt::cast<rt::MovieClip>(utils::GameObjectPool::getObject(num_));
    // A missing clip leaves a gap, since positions follow i.
    if (!clip) continue;
    // Three characters at spacing 25 sit at 0, 25, 50 for left, -50, -25, 0 for right and -25, 0,
    // 25 for centre, which any other align value also gets.
    double x = align == ALIGN_LEFT    ? i * spacing
               : align == ALIGN_RIGHT ? (i - n + 1) * spacing
                                      : i * spacing - (n - 1) * spacing / 2.0;
    clip->setX(x);
    char c = s[static_cast<std::size_t>(i)];
    clip->gotoAndStop(c == '-' ? 12 : c == '0' ? 10 : c - '0');
    holder_->addChild(clip);
    digits_.push_back(clip);
  }
}

void UIScore::setPro(double x, double y, double scaleX, double scaleY, double rotation) {
  holder_->setX(x);
  holder_->setY(y);
  holder_->setScaleX(scaleX);
  // A scaleY of 0 means the same as scaleX, so one argument scales evenly.
  holder_->setScaleY(scaleY == 0 ? scaleX : scaleY);
  holder_->setRotation(rotation);
}

bool UIScore::visible() const { return holder_->visible(); }
void UIScore::setVisible(bool v) { holder_->setVisible(v); }

void UIScore::destory() {
  endCount();
  for (auto& d : digits_) holder_->removeChild(d.get());
  digits_.clear();
  if (holder_->parent()) holder_->parent()->removeChild(holder_.get());
}

}  // namespace framework::display::ui
