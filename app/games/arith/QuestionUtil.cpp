/*
 * Builds random arithmetic questions: the difficulty selects an operation, a creat method draws
 * operands that give a whole, non-negative answer, and make() turns them into text and shuffled
 * choices. The draws made here go through random(), so a given source decides operands, wrong
 * choices and their order alike. The object keeps nothing but its options.
 */
#include "games/arith/QuestionUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/utils/MyMaths.h"

namespace games::arith {

namespace {
// The largest number with k digits: for k = 2, m grows 1, 10, 100 and the result is 99. An int
// holds this up to k = 9.
int limitOf(int k) {
  int m = 1;
  for (int i = 0; i < k; ++i) m *= 10;
  return m - 1;
}
}  // namespace

QuestionUtil::QuestionUtil(Options options) : options_(std::move(options)) {}

double QuestionUtil::random() const {
  return options_.uniform ? options_.uniform() : framework::utils::MyMaths::random();
}

int QuestionUtil::draw(int min, int max) const {
  // For draw(1, 3) a random value of 0.5 gives floor(0.5 * 3 + 1) = 2. The source must stay below
  // 1, or max + 1 could come out.
  return static_cast<int>(std::floor(random() * (max - min + 1) + min));
}

bool QuestionUtil::coin() const { return 100 * random() < 50; }

QueVO QuestionUtil::randQuestion(int difficulty) const {
  if (difficulty == 0 && options_.zeroIsRandom) difficulty = draw(1, 3);
  switch (difficulty) {
    case 1:
    case 2: return coin() ? creatAdd(difficulty) : creatSub(difficulty);
    case 3:
      // Two coins in a row give each of the four operations a quarter of the draws. Only adding
      // and subtracting use three digits.
      if (coin()) return coin() ? creatAdd(3) : creatSub(3);
      return coin() ? creatMul(1) : creatDiv(1);
    default: return fallback();
  }
}

QueVO QuestionUtil::fallback() const {
  QueVO q;
  q.question = "1 + 1";
  q.answer = 2;
  if (options_.withChoices) q.answerList = {1, 2, 3, 4};
  return q;
}

QueVO QuestionUtil::creatAdd(int k) const {
  int m = limitOf(k);
  int a = draw(0, m);
  int b = draw(0, m);
  return make(Operation::Add, k, a, b, a + b);
}

QueVO QuestionUtil::creatSub(int k) const {
  int m = limitOf(k);
  int a = draw(0, m);
  int b = draw(0, m);
  // Both operands are redrawn rather than swapped, so every pair with a >= b stays equally likely,
  // equal operands included, and the answer is never negative.
  while (a < b) {
    a = draw(0, m);
    b = draw(0, m);
  }
  return make(Operation::Sub, k, a, b, a - b);
}

QueVO QuestionUtil::creatMul(int k) const {
  int a = draw(1, 9);
  int b = draw(1, 9);
  return make(Operation::Mul, k, a, b, a * b);
}

QueVO QuestionUtil::creatDiv(int k) const {
  int a = draw(1, 9);
  int b = draw(1, 9);
  // The dividend is the product, so the division has no remainder: a = 7 and b = 8 ask 56 by 8,
  // with answer 7.
  return make(Operation::Div, k, a * b, b, a);
}

QueVO QuestionUtil::make(Operation op, int k, int a, int b, int answer) const {
  QueVO q;
  q.question = std::to_string(a) + sign(op) + std::to_string(b);
  q.answer = answer;
  if (!options_.withChoices) return q;
  int r = choiceRange(op, k);
  // The answer goes in first, and wrong choices join until there are four. Even the narrowest
  // band, 0 to 9 for a one-digit answer of 0, has enough different numbers for the loop to finish.
  std::vector<int> list{answer};
  while (list.size() < 4) framework::utils::MyMaths::unrepeatPush(list, misCount(answer, r));
  // The same shuffle as the framework's randomAry, on this source.
  while (!list.empty()) {
    // Picks one of the remaining choices by index and moves it over, so each choice appears
    // exactly once in the result.
    auto i = static_cast<std::size_t>(draw(0, static_cast<int>(list.size()) - 1));
    q.answerList.push_back(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return q;
}

// The lower end stops at 0, so no choice is negative: answer 5 with r = 9 draws from 0 to 14.
int QuestionUtil::misCount(int answer, int r) const { return draw(std::max(0, answer - r), answer + r); }

int QuestionUtil::choiceRange(Operation op, int digits) {
  switch (op) {
    case Operation::Mul: return 100;
    case Operation::Div: return 10;
    default: return limitOf(digits);
  }
}

const char* QuestionUtil::sign(Operation op) {
  switch (op) {
    case Operation::Add: return " + ";
    case Operation::Sub: return " - ";
    case Operation::Mul: return " \u00D7 ";
    case Operation::Div: return " \u00F7 ";
  }
  return " ? ";
}

}  // namespace games::arith
