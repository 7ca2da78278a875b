// Unit tables of the word cards with pictures: the deal and the answer rule
// of the board, the picture choice, and the Chinese card's moves and taps.
#include <map>

#include "GlenquistTest.h"
#include "Play.h"
#include "framework/Framework.h"
#include "games/glenquist/Board.h"
#include "games/glenquist/Picture.h"

namespace glqtest {

using namespace framework;
using games::glenquist::Board;
using games::glenquist::Picture;
using games::wordkit::word::WordVO;

namespace {
// Words are compared by handle in these tests, so each one must be its own object; the numbered
// English text, "w0" upward, only tells them apart.
std::vector<rt::Ref<WordVO>> wordsOf(int n) {
  std::vector<rt::Ref<WordVO>> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(rt::make<WordVO>());
    out.back()->english = std::string("w").append(std::to_string(i));
  }
  return out;
}
// The board's rows as word numbers, -1 for an empty row.
std::vector<int> rowsOf(const Board& b, const std::vector<rt::Ref<WordVO>>& w) {
  // The number is the word's index in w, found by handle. An empty row has to give -1, since 0 is
  // a real word.
  std::vector<int> out;
  for (auto& r : b.row) out.push_back(r ? static_cast<int>(std::find(w.begin(), w.end(), r) - w.begin()) : -1);
  return out;
}
}  // namespace

// With answer 5, rows 0 to 3 take words 0 to 3 from the front of the list. Row 4 then pulls 5 out
// from behind 4, leaving 4, 6, 7, 8 and 9. With answer 3, row 3 already holds it, so row 4 takes
// the next word, 4.
TEST(BoardTest, RowFourTakesTheAnswerAtTheStartOnlyWhenNoEarlierRowHasIt) {
  struct Case {
    int answer;  // its place in the deal list
    std::vector<int> rows;
    std::size_t left;
  } cases[] = {
      {0, {0, 1, 2, 3, 4}, 5}, {3, {0, 1, 2, 3, 4}, 5}, {4, {0, 1, 2, 3, 4}, 5},
      {5, {0, 1, 2, 3, 5}, 5}, {9, {0, 1, 2, 3, 9}, 5},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.answer);
    auto w = wordsOf(10);
    Board b;
    b.reset(w);
    for (int r = 0; r < 5; ++r) b.deal(r, w[c.answer], r == 4);
    EXPECT_EQ(rowsOf(b, w), c.rows);
    EXPECT_EQ(b.dealList.size(), c.left);
    // A dealt answer must leave the list even when pulled from its middle, or a later refill could
    // put the same word on the board twice.
    EXPECT_EQ(std::count(b.dealList.begin(), b.dealList.end(), w[c.answer]), 0);
  }
}

// Each case deals into one empty row. With rows 0, 1, 3 and 4 filled, list 5, 6, 7 and answer 7,
// the rule puts 7 in row 2 and keeps 5, 6 in order; without the rule the front word 5 goes there.
TEST(BoardTest, RefillsKeepTheAnswerOnTheBoardAndNeverDealFromAnEmptyList) {
  auto w = wordsOf(8);
  struct Case {
    const char* why;
    std::vector<int> rows;  // before: word numbers, -1 empty
    std::vector<int> deal;  // the deal list
    int row, answer;
    bool answerRule;
    int dealt;  // word number, -1 for none
    std::vector<int> dealAfter;
  } cases[] = {
      {"answer on the board: the next word", {0, 1, -1, 3, 4}, {5, 6, 7}, 2, 4, true, 5, {6, 7}},
      {"answer off the board: the answer", {0, 1, -1, 3, 4}, {5, 6, 7}, 2, 7, true, 7, {5, 6}},
      {"without the rule: the next word", {0, 1, -1, 3, 4}, {5, 6, 7}, 2, 7, false, 5, {6, 7}},
      {"empty list, answer on the board: nothing", {0, -1, -1, 3, -1}, {}, 1, 3, true, -1, {}},
      {"empty list, answer off the board: the answer still", {0, -1, -1, 3, -1}, {}, 1, 6, true, 6, {}},
      {"empty list without the rule: nothing", {0, -1, -1, 3, -1}, {}, 4, 6, false, -1, {}},
      {"no word asked: the next word", {-1, -1, -1, -1, -1}, {2}, 0, -1, true, 2, {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.why);
    Board b;
    std::vector<rt::Ref<WordVO>> list;
    for (int i : c.deal) list.push_back(w[i]);
    b.reset(list);
    // The rows are written directly, so a case can start from a board whose words are no longer in
    // the deal list.
    for (int r = 0; r < 5; ++r) b.row[r] = c.rows[r] < 0 ? nullptr : w[c.rows[r]];
    rt::Ref<WordVO> got = b.deal(c.row, c.answer < 0 ? nullptr : w[c.answer], c.answerRule);
    EXPECT_EQ(got, c.dealt < 0 ? nullptr : w[c.dealt]);
    // The returned word and the row must agree, also when nothing is dealt: the result is null and
    // the row stays empty.
    EXPECT_EQ(b.row[c.row], got);
    std::vector<int> after;
    for (auto& x : b.dealList) after.push_back(static_cast<int>(std::find(w.begin(), w.end(), x) - w.begin()));
    EXPECT_EQ(after, c.dealAfter);
  }
  // Rows run from 0 to 4. A deal to 5 or -1 must return null without using up a word, so the list
  // still holds all 8.
  Board b;
  b.reset(w);
  EXPECT_EQ(b.deal(5, w[0], true), nullptr);  // no such row
  EXPECT_EQ(b.deal(-1, w[0], true), nullptr);
  EXPECT_EQ(b.dealList.size(), 8u);
}

// The singleton is destroyed before the base fixture's own teardown, the reverse of the order in
// SetUp.
class PieceTest : public GlenquistTest {
 protected:
  void SetUp() override {
    GlenquistTest::SetUp();
    startPieces();
  }
  void TearDown() override {
    GameSingleton::destory();
    GlenquistTest::TearDown();
  }
};

// The seed is fixed, so the counts are the same on each run. Each picture precedes about 1200 of
// the 6000 draws, enough for the four possible followers to lie within 0.04 of a quarter each.
TEST_F(PieceTest, PicturesNeverRepeatAndEachOtherPictureIsAsLikely) {
  runtime.seed(12345);
  auto& g = *GameSingleton::I();
  std::map<int, int> first;
  std::map<std::pair<int, int>, int> next;  // (last, drawn)
  int last = 0;
  for (int i = 0; i < 6000; ++i) {
    auto p = g.getPicture();
    ASSERT_NE(p->id, last);
    ASSERT_GE(p->id, 1);
    ASSERT_LE(p->id, 5);
    EXPECT_EQ(g.lastPicID, p->id);
    EXPECT_EQ(p->content->symbolName(), "glq.pic" + std::to_string(p->id));
    // A last of 0 means no picture came before, so the first draw and the one after each reset are
    // left out of the pair counts.
    if (last) ++next[{last, p->id}];
    last = p->id;
    p->dispose();
    if (i % 600 == 0) {  // a fresh launch may show any picture first
      g.lastPicID = 0;
      last = 0;
    }
  }
  for (int a = 1; a <= 5; ++a) {
    int from = 0;
    // Reading a missing pair through the map's index operator adds it with count 0, so a follower
    // that was never drawn fails the share check instead of being skipped.
    for (int b = 1; b <= 5; ++b) from += next[{a, b}];
    for (int b = 1; b <= 5; ++b)
      if (b != a) {
        double share = next[std::make_pair(a, b)] / static_cast<double>(from);
        EXPECT_NEAR(share, 0.25, 0.04) << a << "->" << b;
      }
  }
  // The first picture of a launch: any of the five.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    runtime.seed(seed);
    g.lastPicID = 0;
    auto p = g.getPicture();
    ++first[p->id];
    p->dispose();
  }
  EXPECT_EQ(first.size(), 5u);
  // Pictures come back from the pool of their number.
  runtime.seed(1);
  g.lastPicID = 0;
  auto p = g.getPicture();
  Picture* kept = p.get();
  int id = p->id;
  p->dispose();
  p.reset();
  // The last picture is set to some other number, so the disposed one may be drawn again, with a
  // chance of one in four per round.
  g.lastPicID = id == 1 ? 2 : 1;
  for (int i = 0; i < 50; ++i) {
    auto q = g.getPicture();
    if (q->id == id) {
      EXPECT_EQ(q.get(), kept);
      break;
    }
    g.lastPicID = id == 1 ? 2 : 1;
    q->dispose();
  }
}

TEST_F(PieceTest, AChineseCardSlidesInFliesAndShrinksBackToItsPool) {
  auto w = rt::make<WordVO>();
  w->chinese = "图画，照片";
  auto c = GameSingleton::I()->getCardCn();
  EXPECT_EQ(c->content->symbolName(), "glq.card_cn");
  layer->addChild(c->content);
  // The position must be set before init, which keeps it as the card's resting point and starts
  // the slide 202 to its right: 872 + 202 = 1074. The slide takes 12 frames.
  c->setPosition({872, 328});
  c->setScaleX(0);  // as a pooled card is left
  c->init(w);
  EXPECT_EQ(c->initPoint, (rt::Point{872, 328}));
  EXPECT_EQ(c->scaleX(), 1);
  EXPECT_EQ(c->x(), 1074);
  EXPECT_EQ(c->word_txt->text(), "图画，照片");
  EXPECT_TRUE(c->show());
  frames(6);
  EXPECT_GT(c->x(), 872);
  EXPECT_LT(c->x(), 1074);
  frames(6);
  EXPECT_EQ(c->x(), 872);
  // A flight ends any move and calls back on arrival, 0.5 s later.
  int arrived = 0;
  // This second init starts a new slide from the right, and the flight cuts it off after 3 frames.
  // If the slide ran on, it would pull the card back toward 872.
  c->init(w);
  frames(3);
  c->flyTo({254, 424}, [&] { ++arrived; });
  // Checking after 11 frames and again after the 12th pins the arrival to one frame, and the
  // counter shows that the callback ran just once.
  frames(11);
  EXPECT_EQ(arrived, 0);
  frames(1);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(c->position(), (rt::Point{254, 424}));
  c->setShow(false);
  EXPECT_FALSE(c->word_txt->visible());
  c->setShow(true);
  // Shrinking away: no more taps, scale 0 after 0.5 s, then back in the pool.
  c->fadeOut();
  EXPECT_FALSE(c->content->mouseEnabled());
  frames(12);
  EXPECT_EQ(c->scaleX(), 0);
  EXPECT_EQ(c->content->parent(), nullptr);
  EXPECT_EQ(GameSingleton::I()->getCardCn(), c);
}

// The listener only records requests, so no flight starts and input stays as the test sets it.
TEST_F(PieceTest, ATappedChineseCardAsksForItselfOnlyWhileInputIsOpen) {
  std::vector<CardCn*> asked;
  auto bus = event::GameEventDispatcher::I();
  rt::ListenerId id = bus->addEventListener(GameSingleton::SELECT_CARD, [&](rt::Event& e) {
    asked.push_back(static_cast<event::GameEvent&>(e).data.as<CardCn>());
  });
  auto c = GameSingleton::I()->getCardCn();
  layer->addChild(c->content);
  c->setPosition({500, 300});
  c->init(rt::make<WordVO>());
  // The 12-frame slide must be over, so that the taps meet a card standing still.
  frames(13);
  // Closed comes first, so the single request counted below belongs to the open pass. The flag is
  // left open for the tap on the word.
  for (bool open : {false, true}) {
    manager::GameManager::I()->canClick = open;
    tapObject(c->content.get());
  }
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], c.get());
  // A tap on its word lands on the card too.
  tapObject(c->word_txt->content.get());
  EXPECT_EQ(asked.size(), 2u);
  // The listener holds a reference to the local vector, so it must be off the shared dispatcher
  // before the test returns.
  bus->removeEventListener(id);
  c->destory();
}

}  // namespace glqtest
