/*
 * Collects typed digits as text and sends their value as an ANSWER event. All keys share onKey,
 * which tells them apart by the event's current target. text_ holds the typed characters, and
 * setText keeps the display in step with it.
 */
#include "games/wobbin/Calculator.h"

#include "framework/manager/GameManager.h"
#include "framework/utils/MyMaths.h"
#include "games/wobbin/GameSingleton.h"

namespace games::wobbin {

using framework::display::ui::Skin;
using framework::display::ui::UIButton;
using framework::utils::create;

void Calculator::build() {
  UIGameBase::build();
  num_txt = create<framework::display::text::OneLineTxtItemCenter>(Skin(child<rt::DisplayObject>("num_txt")));
  num_txt->content->setMouseEnabled(false);
  num_txt->content->setMouseChildren(false);
  // Makes the button and registers its click, so a key created through here needs no other wiring.
  auto key = [this](rt::DisplayObject* o) {
    auto b = create<UIButton>(Skin(o));
    addListener(b, rt::MouseEvent::CLICK, &Calculator::onKey);
    return b;
  };
  deleteOne_btn = key(child<rt::DisplayObject>("deleteOne_btn"));
  ok_btn = key(child<rt::DisplayObject>("ok_btn"));
  for (rt::DisplayObject* o : framework::utils::MyMaths::buildList(content.get(), "b", 0)) numList.push_back(key(o));
  reset();
}

void Calculator::setText(const std::string& t) {
  text_ = t;
  num_txt->setText(t);
}

// Characters other than digits are skipped: "1a2" gives 12, and an empty text gives 0.
int Calculator::valueOf(const std::string& t) {
  int v = 0;
  for (char c : t)
    if (c >= '0' && c <= '9') v = v * 10 + (c - '0');
  return v;
}

void Calculator::onKey(rt::MouseEvent& e) {
  if (!framework::manager::GameManager::I()->canClick) return;
  framework::manager::GameManager::I()->startSound("wbn.s_input");
  // Keeps the keypad alive while the listeners of the dispatched answer run.
  rt::Ref<Calculator> self(this);
  if (e.currentTarget() == deleteOne_btn->content.get()) {
    if (!text_.empty()) setText(text_.substr(0, text_.size() - 1));
    return;
  }
  if (e.currentTarget() == ok_btn->content.get()) {
    // The keypad keeps its text: the play scene clears it once an answer is taken.
    if (!text_.empty()) dispatch(GameSingleton::ANSWER, rt::Value(valueOf(text_)));
    return;
  }
  for (auto& b : numList)
    if (e.currentTarget() == b->content.get()) {
      // A ninth digit is dropped, though its key sound has already played.
      if (text_.size() >= MAX_DIGITS) return;
      const std::string n = b->name();
      // The name without its first letter is appended: key "b7" turns "12" into "127".
      setText(text_ + n.substr(1));
      return;
    }
}

void Calculator::destory() {
  if (destored) return;
  for (auto* b : {deleteOne_btn.get(), ok_btn.get()}) b->destory();
  for (auto& b : numList) b->destory();
  numList.clear();
  num_txt->destory();
  UIGameBase::destory();
}

}  // namespace games::wobbin
