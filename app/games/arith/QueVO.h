#pragma once
// One arithmetic question: the text as shown, its whole-number answer and the
// answer choices in display order (none when the game asks without choices).
#include <string>
#include <vector>

namespace games::arith {

struct QueVO {
  std::string question;
  int answer = 0;
  std::vector<int> answerList;
};

}  // namespace games::arith
