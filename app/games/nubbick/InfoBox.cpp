/*
 * Builds two digit displays inside the skin's score and level holders and passes new values on to
 * them.
 */
#include "games/nubbick/InfoBox.h"

namespace games::nubbick {

using framework::display::ui::UIScore;

namespace {
rt::Ref<UIScore> digits(rt::DisplayObjectContainer* at, const char* numName) {
  rt::Ref<UIScore> s = rt::make<UIScore>(at, std::string(numName));
  s->spacing = 23;
  s->setPro(0, 0, 1.2, 1.2);
  return s;
}
}  // namespace

// Must run before setScore() and setLevel(), which use the displays made here.
void InfoBox::build() {
  UIGameBase::build();
  uiScore = digits(child<rt::DisplayObjectContainer>("score_mc"), "b_num1");
  uiLevel = digits(child<rt::DisplayObjectContainer>("level_mc"), "b_num2");
  // The starting 0 is set plainly; later scores go through the counting call.
  uiScore->setScore(0);
  uiLevel->setScore(1);
}

void InfoBox::setScore(int v) { uiScore->setScore(v, 0, true, 1); }

void InfoBox::setLevel(int v) { uiLevel->setScore(v); }

void InfoBox::destory() {
  if (destored) return;
  uiScore->destory();
  uiLevel->destory();
  UIGameBase::destory();
}

}  // namespace games::nubbick
