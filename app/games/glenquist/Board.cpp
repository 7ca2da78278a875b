#include "games/glenquist/Board.h"

#include <algorithm>

namespace games::glenquist {

void Board::reset(std::vector<Word> list) {
  dealList = std::move(list);
  row.fill(nullptr);
}

Board::Word Board::deal(int r, const Word& answer, bool answerRule) {
  if (r < 0 || r >= rows) return nullptr;
  Word w;
  if (answerRule && answer && !has(answer.get())) {
    // Taken out of the deal list; dealt even when the list has run empty, so
    // the asked word can always be answered.
    w = answer;
    auto it = std::find(dealList.begin(), dealList.end(), answer);
    if (it != dealList.end()) dealList.erase(it);
  } else if (!dealList.empty()) {
    w = dealList.front();
    dealList.erase(dealList.begin());
  }
  row[static_cast<std::size_t>(r)] = w;
  return w;
}

void Board::clear(int r) {
  if (r >= 0 && r < rows) row[static_cast<std::size_t>(r)] = nullptr;
}

int Board::rowOf(const wordkit::word::WordVO* w) const {
  if (!w) return -1;
  for (int r = 0; r < rows; ++r)
    if (row[static_cast<std::size_t>(r)].get() == w) return r;
  return -1;
}

int Board::filled() const {
  return static_cast<int>(std::count_if(row.begin(), row.end(), [](const Word& w) { return w != nullptr; }));
}

}  // namespace games::glenquist
