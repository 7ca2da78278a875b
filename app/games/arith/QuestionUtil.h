#pragma once
// The arithmetic question rules of the four arithmetic games: difficulty 1 adds
// or subtracts one-digit numbers, 2 two-digit numbers, 3 three-digit numbers or
// multiplies and divides within the one-digit table. Stateless between calls;
// the random source can be given, so a run can be replayed.
#include <functional>

#include "games/arith/QueVO.h"

namespace games::arith {

class QuestionUtil {
 public:
  // A uniform real in [0, 1).
  using Uniform = std::function<double()>;

  struct Options {
    // Difficulty 0 draws one of 1..3 (the block-grid puzzle), else it is the fallback.
    bool zeroIsRandom = true;
    // Four distinct choices, one of them the answer; without, answerList stays empty.
    bool withChoices = true;
    // Empty: the framework's random source (the runtime's seeded one).
    Uniform uniform;
  };

  enum class Operation { Add, Sub, Mul, Div };

  QuestionUtil() : QuestionUtil(Options{}) {}
  explicit QuestionUtil(Options options);

  // A new question at difficulty 1, 2 or 3 (0 as the options say; any other
  // value gives the fallback question).
  QueVO randQuestion(int difficulty = 0) const;

  // "1 + 1", answer 2, choices 1, 2, 3, 4 in that order (none without choices).
  QueVO fallback() const;
  // Half the width of the band the wrong choices are drawn from.
  static int choiceRange(Operation op, int digits);
  // The sign between the operands, with a blank on each side.
  static const char* sign(Operation op);

 private:
  QueVO creatAdd(int k) const;
  QueVO creatSub(int k) const;
  QueVO creatMul(int k) const;
  QueVO creatDiv(int k) const;
  QueVO make(Operation op, int k, int a, int b, int answer) const;
  int misCount(int answer, int r) const;

  double random() const;
  // A whole number from min to max, both included, each equally likely.
  int draw(int min, int max) const;
  bool coin() const;

  Options options_;
};

}  // namespace games::arith
