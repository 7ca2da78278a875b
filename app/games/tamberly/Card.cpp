/*
 * Shows one side of a word record and reports a tap by dispatching SELECT_CARD with the card as
 * data; the card does not select or match itself. build() makes just the text item its kind needs
 * and leaves the other reference null, so later methods test both. init() readies a pooled card
 * for its next word, and dispose() hands it back under its kind.
 */
#include "games/tamberly/Card.h"

#include "framework/manager/GameManager.h"
#include "framework/utils/GameObjectPoor2.h"
#include "games/tamberly/GameSingleton.h"

namespace games::tamberly {

using framework::display::ui::Skin;
using framework::utils::create;

const char* Card::skinOf(int type) { return type == CN ? "tmb.card_cn" : "tmb.card_en"; }

Card::Card(Skin skin, int t) : UIGameBase(std::move(skin)), type(t) {}

void Card::build() {
  UIGameBase::build();
  bg = child<rt::MovieClip>("bg");
  Skin word(child<rt::DisplayObject>("word_txt"));
  if (type == CN) cnTxt_ = create<framework::display::text::MultiLineTxtItem>(word);
  else enTxt_ = create<framework::display::text::OneLineTxtItemCenter>(word);
  // The card takes the tap as one piece, whatever part of it is hit.
  content->setMouseChildren(false);
  content->setButtonMode(true);
  addListener(content, rt::MouseEvent::CLICK, &Card::onClick);
  bg->gotoAndStop(1);
}

void Card::init(rt::Ref<wordkit::word::WordVO> vo) {
  wordVO = std::move(vo);
  std::string t = wordVO ? (type == CN ? wordVO->chinese : wordVO->english) : std::string();
  if (enTxt_) enTxt_->setText(t);
  if (cnTxt_) cnTxt_->setText(t);
  // The flag is cleared first because setSelected() leaves the frame of a matched card alone; in
  // the other order a reused card would keep frame 3.
  match_ = false;
  setSelected(false);
}

void Card::setSelected(bool v) {
  selected_ = v;
  if (!match_) bg->gotoAndStop(v ? 2 : 1);
}

void Card::setMatch(bool v) {
  match_ = v;
  if (v) bg->gotoAndStop(3);
}

std::string Card::text() const {
  if (enTxt_) return enTxt_->text();
  return cnTxt_ ? cnTxt_->text() : std::string();
}

void Card::onClick(rt::MouseEvent&) {
  if (!framework::manager::GameManager::I()->canClick || match_) return;
  rt::Ref<Card> self(this);
  dispatch(GameSingleton::SELECT_CARD, rt::Value(self));
}

void Card::dispose() {
  // Holds the card while it leaves its parent, which may own the last other reference to its
  // content.
  rt::Ref<Card> self(this);
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPoor2::disposeObject(self, rt::Value(type));
}

void Card::destory() {
  if (destored) return;
  if (enTxt_) enTxt_->destory();
  if (cnTxt_) cnTxt_->destory();
  UIGameBase::destory();
}

}  // namespace games::tamberly
