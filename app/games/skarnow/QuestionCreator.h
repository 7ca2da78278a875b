#pragma once
// The order of asked words: the unit file's order first, a fresh shuffle for
// every later pass.
#include <cstddef>
#include <vector>

#include "games/wordkit/word/WordVO.h"

namespace games::skarnow {

class QuestionCreator : public rt::Object {
 public:
  void init(const std::vector<rt::Ref<wordkit::word::WordVO>>& list);
  // Null only for an empty list.
  rt::Ref<wordkit::word::WordVO> getQuestion();

  std::vector<rt::Ref<wordkit::word::WordVO>> list;
  std::size_t step = 0;
};

}  // namespace games::skarnow
