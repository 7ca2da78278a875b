#pragma once
// The word on show: a row of letter tiles with the blanks hidden above their
// markers, and the Chinese meaning below.
#include <cstddef>
#include <string>
#include <vector>

#include "framework/display/text/MultiLineTxtItem.h"
#include "framework/display/ui/UIGameBase.h"
#include "games/vorpley/Line.h"
#include "games/vorpley/QueVO.h"
#include "games/vorpley/Word.h"
#include "games/wordkit/word/WordVO.h"
#include "rt/display/Sprite.h"

namespace games::vorpley {

class WordBox : public framework::display::ui::UIGameBase {
 public:
  static constexpr double PITCH = 52;
  static constexpr double LINE_Y = 40;
  static constexpr double ROW_SCALE = 0.5;

  explicit WordBox(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;

  rt::Ref<QueVO> queVO;
  rt::Ref<framework::display::text::MultiLineTxtItem> cn_txt;
  std::size_t step = 0;              // blanks filled
  std::vector<rt::Ref<Word>> tiles;  // one per character that is not a space, in order
  std::vector<rt::Ref<Line>> lines;
  rt::Ref<rt::Sprite> row;

  // A new question for the word at the present difficulty, laid out.
  void showQuestion(const rt::Ref<wordkit::word::WordVO>& wordVO);
  // Lays out a given question with its Chinese meaning.
  void show(rt::Ref<QueVO> question, const std::string& chinese);
  // True, and the next blank filled, when letter is that blank's letter.
  bool answer(const std::string& letter);
  bool finished() const { return !queVO || step >= queVO->queCount(); }
  // The tile of character position i, or null (a space, or out of range).
  Word* tileAt(std::size_t i) const { return i < byPosition_.size() ? byPosition_[i] : nullptr; }
  void destory() override;

 private:
  void clear();
  std::vector<Word*> byPosition_;
};

}  // namespace games::vorpley
