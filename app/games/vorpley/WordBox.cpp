/*
 * Lays out a question as a row of tiles, hiding the blanks over their line markers, and uncovers
 * them one by one as answer accepts letters. step indexes the question's list of blanks, and
 * byPosition_ leads from a character position to its tile.
 */
#include "games/vorpley/WordBox.h"

#include "games/vorpley/GameSingleton.h"

namespace games::vorpley {

using framework::display::ui::Skin;

void WordBox::build() {
  UIGameBase::build();
  cn_txt =
      framework::utils::create<framework::display::text::MultiLineTxtItem>(Skin(child<rt::DisplayObject>("cn_txt")));
  row = rt::make<rt::Sprite>();
  row->setScaleX(ROW_SCALE);
  row->setScaleY(ROW_SCALE);
  row->setMouseEnabled(false);
  row->setMouseChildren(false);
  addChild(row);
}

void WordBox::clear() {
  for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) (*it)->dispose();
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) (*it)->dispose();
  tiles.clear();
  lines.clear();
  // These are raw pointers kept valid by the references in tiles, so both are emptied together.
  byPosition_.clear();
}

void WordBox::showQuestion(const rt::Ref<wordkit::word::WordVO>& wordVO) {
  show(GameSingleton::I()->createQuestion(wordVO ? wordVO->english : ""), wordVO ? wordVO->chinese : "");
}

void WordBox::show(rt::Ref<QueVO> question, const std::string& chinese) {
  step = 0;
  clear();
  rt::Ref<GameSingleton> g = GameSingleton::I();
  queVO = std::move(question);
  const std::vector<std::string>& chars = queVO->characters();
  // Null stays at the positions of spaces, which get no tile.
  byPosition_.assign(chars.size(), nullptr);
  std::vector<bool> blank(chars.size(), false);
  for (std::size_t i : queVO->emptyIndexList)
    if (i < blank.size()) blank[i] = true;
  double x0 = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    // i still advances, so in "a b" the second tile stands 104 px, two pitches, right of the
    // first.
    if (chars[i] == " ") continue;  // a gap of one pitch
    rt::Ref<Word> w = g->getWord(chars[i]);
    if (tiles.empty()) x0 = w->width() / 2;
    w->setX(x0 + PITCH * static_cast<double>(i));
    w->setY(0);
    w->setVisible(!blank[i]);
    row->addChild(w->content);
    tiles.push_back(w);
    byPosition_[i] = w.get();
    if (blank[i]) {
      rt::Ref<Line> l = g->getLine();
      l->setX(w->x());
      l->setY(LINE_Y);
      // Under every tile, so that a filled tile covers its slot.
      row->addChildAt(l->content, 0);
      lines.push_back(l);
    }
  }
  // Done after the loop, because the width depends on the tiles just added.
  row->setX(-row->width() / 2);
  cn_txt->setText(chinese);
}

bool WordBox::answer(const std::string& letter) {
  // finished() goes first, as it also covers a null queVO. With blanks 1 and 3 of "word", step 0
  // takes "o" and step 1 takes "d"; a "d" at step 0 is refused.
  if (finished() || letter != queVO->letterOf(step)) return false;
  if (Word* w = tileAt(queVO->emptyIndexList[step])) w->setVisible(true);
  ++step;
  return true;
}

void WordBox::destory() {
  if (destored) return;
  clear();
  if (cn_txt) cn_txt->destory();
  UIGameBase::destory();
}

}  // namespace games::vorpley
