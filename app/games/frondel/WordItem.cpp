/*
 * Draws one integer through a UIScore that build creates, so init needs build first; the value is
 * also kept in count.
 */
#include "games/frondel/WordItem.h"

namespace games::frondel {

void WordItem::build() {
  UIGameBase::build();
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
  score_ = rt::make<framework::display::ui::UIScore>(content.get(), std::string("frd.num"));
  score_->spacing = 19;
}

void WordItem::init(int v) {
  count = v;
  score_->setScore(v);
}

void WordItem::destory() {
  if (destored) return;
  score_->destory();
  UIGameBase::destory();
}

}  // namespace games::frondel
