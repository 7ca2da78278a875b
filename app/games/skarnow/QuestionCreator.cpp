/*
 * Walks a copy of the word list by index and reshuffles it at the end, so a word may close one
 * pass and open the next.
 */
#include "games/skarnow/QuestionCreator.h"

#include "framework/utils/MyMaths.h"

namespace games::skarnow {

void QuestionCreator::init(const std::vector<rt::Ref<wordkit::word::WordVO>>& l) {
  list = l;
  step = 0;
}

rt::Ref<wordkit::word::WordVO> QuestionCreator::getQuestion() {
  if (list.empty()) return nullptr;
  if (step >= list.size()) {
    step = 0;
    list = framework::utils::MyMaths::randomAry(list);
  }
  return list[step++];
}

}  // namespace games::skarnow
