// The arithmetic question rules over seeded runs, one table row per difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>

#include "games/arith/QuestionUtil.h"

namespace {

using games::arith::QuestionUtil;
using games::arith::QueVO;
using Op = QuestionUtil::Operation;

// The generator sits behind a shared pointer captured by value, so copies of the returned function
// advance one sequence instead of each repeating it from the start.
QuestionUtil::Uniform seeded(unsigned seed) {
  auto rng = std::make_shared<std::mt19937>(seed);
  return [rng] { return std::uniform_real_distribution<double>(0, 1)(*rng); };
}

QuestionUtil rules(unsigned seed, bool zeroIsRandom = true, bool withChoices = true) {
  QuestionUtil::Options o;
  o.zeroIsRandom = zeroIsRandom;
  o.withChoices = withChoices;
  o.uniform = seeded(seed);
  return QuestionUtil(o);
}

struct Parsed {
  Op op;
  int a, b;
};

// "a + b" with exactly one blank on each side of the sign, plain decimals.
bool parse(const std::string& text, Parsed& out) {
  // Each sign carries its blanks, so finding it proves there is at least one blank on either side.
  // A further blank ends up in an operand, where the digit check refuses it.
  static const std::pair<std::string, Op> signs[] = {
      {" + ", Op::Add}, {" - ", Op::Sub}, {" \u00D7 ", Op::Mul}, {" \u00F7 ", Op::Div}};
  for (auto& [s, op] : signs) {
    auto at = text.find(s);
    if (at == std::string::npos) continue;
    std::string l = text.substr(0, at), r = text.substr(at + s.size());
    // Digits only and no leading zero: "0" and "40" pass, while "", "07" and "-3" fail. A negative
    // operand therefore counts as a parse failure.
    auto plain = [](const std::string& n) {
      return !n.empty() && std::all_of(n.begin(), n.end(), ::isdigit) && (n == "0" || n[0] != '0');
    };
    if (!plain(l) || !plain(r)) return false;
    out = {op, std::stoi(l), std::stoi(r)};
    return true;
  }
  return false;
}

struct Row {
  int difficulty;
  std::set<Op> ops;
  int addSubMax;  // operand limit of addition and subtraction
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name the row in its
// messages.
void PrintTo(const Row& r, std::ostream* os) { *os << "difficulty " << r.difficulty; }

class PerDifficulty : public ::testing::TestWithParam<Row> {};

// Each row runs with its own seed, 1001 to 1003. The loop checks every question by itself and
// gathers counts and extremes, which are judged only once all 6000 are drawn.
TEST_P(PerDifficulty, OperationsOperandsSignsAndChoices) {
  const Row& row = GetParam();
  QuestionUtil q = rules(1000 + row.difficulty);
  std::map<Op, int> seen;
  std::map<Op, std::pair<int, int>> lo, hi;  // smallest and largest first and second operands
  std::map<int, int> answerAt;
  const int n = 6000;
  for (int i = 0; i < n; ++i) {
    QueVO v = q.randQuestion(row.difficulty);
    Parsed p{};
    ASSERT_TRUE(parse(v.question, p)) << v.question;
    ASSERT_TRUE(row.ops.count(p.op)) << v.question;
    ++seen[p.op];
    // The furthest a choice may lie from the answer, set per operation below. With an answer of 5
    // at difficulty 1 it is 9, so choices must lie between 0 and 14, the lower end being cut at
    // zero.
    int r = 0;
    switch (p.op) {
      case Op::Add:
        EXPECT_EQ(v.answer, p.a + p.b);
        r = row.addSubMax;
        break;
      case Op::Sub:
        EXPECT_GE(p.a, p.b) << v.question;
        EXPECT_EQ(v.answer, p.a - p.b);
        r = row.addSubMax;
        break;
      case Op::Mul:
        EXPECT_EQ(v.answer, p.a * p.b);
        r = 100;
        break;
      case Op::Div:
        // A fatal check, because the remainder and the quotient below would otherwise divide by
        // zero.
        ASSERT_GE(p.b, 1);
        EXPECT_EQ(p.a % p.b, 0) << v.question;
        EXPECT_EQ(v.answer, p.a / p.b);
        EXPECT_GE(v.answer, 1);
        EXPECT_LE(v.answer, 9);
        r = 10;
        break;
    }
    // For a division the quotient is tracked, not the dividend: 56 ÷ 8 records 7 and 8, so the
    // range 1 to 9 can be checked for both numbers as it is for multiplication.
    int first = p.op == Op::Div ? v.answer : p.a;
    // The first question of an operation sets its own extremes. Starting from a default pair of
    // zeros would hold the minimum at 0 whatever was drawn.
    auto [it, fresh] = lo.try_emplace(p.op, first, p.b);
    if (!fresh) it->second = {std::min(it->second.first, first), std::min(it->second.second, p.b)};
    auto [jt, fresh2] = hi.try_emplace(p.op, first, p.b);
    if (!fresh2) jt->second = {std::max(jt->second.first, first), std::max(jt->second.second, p.b)};

    ASSERT_EQ(v.answerList.size(), 4u) << v.question;
    // The set drops duplicates, so a size of four together with a single occurrence of the answer
    // means three different wrong choices.
    std::set<int> distinct(v.answerList.begin(), v.answerList.end());
    EXPECT_EQ(distinct.size(), 4u) << v.question;
    EXPECT_EQ(std::count(v.answerList.begin(), v.answerList.end(), v.answer), 1);
    for (int c : v.answerList) {
      EXPECT_GE(c, std::max(0, v.answer - r)) << v.question;
      EXPECT_LE(c, v.answer + r) << v.question;
    }
    ++answerAt[static_cast<int>(std::find(v.answerList.begin(), v.answerList.end(), v.answer) - v.answerList.begin())];
  }
  // Each operation of the row comes equally often; each position holds the answer a quarter of the time.
  for (Op op : row.ops) EXPECT_NEAR(seen[op], n / static_cast<double>(row.ops.size()), n * 0.04);
  // The tolerance is 4 percent of all the questions, so each position must hold the answer 1500
  // times, give or take 240.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(answerAt[i], n / 4.0, n * 0.04);
  // Both ends of every operand range are reached (near enough for the wide ranges).
  for (Op op : row.ops) {
    bool table = op == Op::Mul || op == Op::Div;
    int min = table ? 1 : 0, max = table ? 9 : row.addSubMax;
    // Integer division gives a slack of 0 for 9, 12 for 99 and 124 for 999. At 999 the largest
    // operand seen must reach at least 875, while the outer limits below stay exact.
    int slack = max <= 9 ? 0 : max / 8;
    EXPECT_LE(lo[op].first, min + slack);
    EXPECT_LE(lo[op].second, min + slack);
    EXPECT_GE(hi[op].first, max - slack);
    EXPECT_GE(hi[op].second, max - slack);
    EXPECT_GE(lo[op].first, min);
    EXPECT_GE(lo[op].second, min);
    EXPECT_LE(hi[op].first, max);
    EXPECT_LE(hi[op].second, max);
  }
}

INSTANTIATE_TEST_SUITE_P(Arith, PerDifficulty,
                         ::testing::Values(Row{1, {Op::Add, Op::Sub}, 9}, Row{2, {Op::Add, Op::Sub}, 99},
                                           Row{3, {Op::Add, Op::Sub, Op::Mul, Op::Div}, 999}),
                         [](const auto& info) { return "Difficulty" + std::to_string(info.param.difficulty); });

TEST(QuestionUtil, FallbackForValuesOutsideTheDifficulties) {
  struct Case {
    int difficulty;
    bool zeroIsRandom, withChoices;
  };
  // The cases with 0 switch zeroIsRandom off, which makes 0 one more value outside the
  // difficulties.
  for (Case c : {Case{-1, true, true}, Case{4, true, true}, Case{99, true, true}, Case{0, false, true},
                 Case{0, false, false}, Case{7, false, false}}) {
    QueVO v = rules(5, c.zeroIsRandom, c.withChoices).randQuestion(c.difficulty);
    EXPECT_EQ(v.question, "1 + 1") << c.difficulty;
    EXPECT_EQ(v.answer, 2);
    EXPECT_EQ(v.answerList, c.withChoices ? std::vector<int>({1, 2, 3, 4}) : std::vector<int>()) << c.difficulty;
  }
}

TEST(QuestionUtil, DifficultyZeroDrawsEachDifficulty) {
  QuestionUtil q = rules(77);
  int oneDigit = 0, twoDigit = 0, threeDigit = 0, table = 0;
  for (int i = 0; i < 3000; ++i) {
    Parsed p{};
    QueVO v = q.randQuestion(0);
    ASSERT_TRUE(parse(v.question, p)) << v.question;
    ASSERT_EQ(v.answerList.size(), 4u);
    int big = std::max(p.a, p.b);
    // Tables are counted before sizes are looked at, since their small operands would otherwise
    // fall among the one-digit and two-digit sums.
    if (p.op == Op::Mul || p.op == Op::Div) ++table;
    else if (big > 99) ++threeDigit;
    else if (big > 9) ++twoDigit;
    else ++oneDigit;
  }
  // Difficulty 1 gives only one-digit sums; 2 mostly two-digit ones; 3 half three-digit, half tables.
  EXPECT_NEAR(table, 500, 90);
  // A third of 3000 draws is 1000 at difficulty 3, and half of those are additions or
  // subtractions, hence 500.
  EXPECT_NEAR(threeDigit, 500, 90);
  EXPECT_GT(twoDigit, 800);
  EXPECT_GT(oneDigit, 900);
}

TEST(QuestionUtil, WithoutChoicesKeepsTheRulesAndDrawsNoChoices) {
  QuestionUtil q = rules(9, false, false);
  for (int d = 1; d <= 3; ++d)
    for (int i = 0; i < 300; ++i) {
      QueVO v = q.randQuestion(d);
      Parsed p{};
      ASSERT_TRUE(parse(v.question, p)) << v.question;
      EXPECT_TRUE(v.answerList.empty());
      int expect = p.op == Op::Add ? p.a + p.b : p.op == Op::Sub ? p.a - p.b : p.op == Op::Mul ? p.a * p.b : p.a / p.b;
      EXPECT_EQ(v.answer, expect) << v.question;
    }
}

// Two generators with one seed must agree on every question. The third, seeded differently, need
// differ only once in 50, as single questions may coincide.
TEST(QuestionUtil, TheSameSeedGivesTheSameRun) {
  QuestionUtil a = rules(31), b = rules(31), c = rules(32);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    QueVO x = a.randQuestion(3), y = b.randQuestion(3), z = c.randQuestion(3);
    EXPECT_EQ(x.question, y.question);
    EXPECT_EQ(x.answerList, y.answerList);
    differs = differs || x.question != z.question;
  }
  EXPECT_TRUE(differs);
}

TEST(QuestionUtil, SmallAnswersDrawWrongChoicesAboveZero) {
  // An answer of 0 at difficulty 1 draws its wrong choices from 1 to 9; a quotient of 1 from 0 and 2 to 11.
  QuestionUtil q = rules(3);
  int zeros = 0, ones = 0;
  // Odd turns ask for difficulty 1 and even ones for 3, the only row with divisions. The loop
  // stops once both cases were seen 20 times; the cap keeps it finite.
  for (int i = 0; i < 20000 && (zeros < 20 || ones < 20); ++i) {
    QueVO v = q.randQuestion(i % 2 ? 1 : 3);
    Parsed p{};
    ASSERT_TRUE(parse(v.question, p));
    // The parity test keeps out zero differences from difficulty 3, whose choices may lie far
    // above 9.
    if (p.op == Op::Sub && v.answer == 0 && i % 2) {
      ++zeros;
      for (int c : v.answerList) EXPECT_LE(c, 9);
    }
    if (p.op == Op::Div && v.answer == 1) {
      ++ones;
      for (int c : v.answerList) EXPECT_LE(c, 11);
    }
  }
  // Without these two counts the test would pass even if neither case had ever come up.
  EXPECT_GE(zeros, 20);
  EXPECT_GE(ones, 20);
}

TEST(QuestionUtil, SignsAreTheSystemsOwn) {
  // These compare the bytes, not the pointers. The escapes for multiplication and division are the
  // UTF-8 forms of U+00D7 and U+00F7, the signs parse looks for.
  EXPECT_STREQ(QuestionUtil::sign(Op::Add), " + ");
  EXPECT_STREQ(QuestionUtil::sign(Op::Sub), " - ");
  EXPECT_STREQ(QuestionUtil::sign(Op::Mul), " \xC3\x97 ");
  EXPECT_STREQ(QuestionUtil::sign(Op::Div), " \xC3\xB7 ");
  EXPECT_EQ(QuestionUtil::choiceRange(Op::Add, 2), 99);
  EXPECT_EQ(QuestionUtil::choiceRange(Op::Sub, 3), 999);
}

}  // namespace
