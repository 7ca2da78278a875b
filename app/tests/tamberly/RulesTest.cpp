// Tables of the word-card matching rules on the running play scene: the
// choice of cards, the outcome and scoring of a pair, the split into two
// boards with the columns' layout, the bottom row's slots, and units too
// small to make a board.
#include <algorithm>
#include <map>

#include "Play.h"
#include "TamberlyTest.h"
#include "framework/Framework.h"
#include "framework/display/effect/FlyScore.h"
#include "games/tamberly/Board.h"
#include "games/tamberly/Kva_tamberly.h"
#include "games/tamberly/SceneCover.h"
#include "games/tamberly/SceneEnd.h"
#include "games/wordkit/UnitReader.h"
#include "rt/assets/Library.h"
#include "rt/io/Files.h"
#include "testkit/FlyingLabels.h"

namespace tmbtest {

using namespace framework;
using games::tamberly::Board;
using games::wordkit::word::WordVO;

// A shipped unit file's text.
std::string unitText(int unit) {
  auto t =
      rt::io::readFileSync(std::string(KELVARA_SOURCE_ROOT) + "/lib2/que/en_cn/g2u" + std::to_string(unit) + "t1.txt");
  return t ? rt::io::stripBom(*t) : std::string();
}

class RulesTest : public TamberlyTest {
 protected:
  // A play scene on the first n words of the 17-word unit, open for taps
  // (or only shown, without open).
  SceneGame* openWith(std::size_t n, bool open = true) {
    if (!host->game) host->launch(rt::make<games::tamberly::Kva_tamberly>());
    auto records = games::wordkit::UnitReader::readWords(unitText(2), "lib2/que/en_cn/g2u2t1/");
    records.resize(std::min(n, records.size()));
    GameSingleton::I()->wordList = records;
    manager::GameController::I()->showScene<SceneGame>();
    frames(1);
    if (open && !untilOpen()) ADD_FAILURE() << "the board never opened";
    return play();
  }
  // "E2": the third English card; "C2": the Chinese card of the same record.
  Card* card(const std::string& label) {
    SceneGame* s = play();
    Card* en = s->cardLeftList.at(static_cast<std::size_t>(label[1] - '0')).get();
    return label[0] == 'E' ? en : partnerOf(s, en);
  }
  // Runs frames until the chosen pair is settled.
  void settle() {
    for (int i = 0; i < 24 * 10 && play() && play()->card2; ++i) frames(1);
  }
  games::tamberly::SceneEnd* end() { return dynamic_cast<games::tamberly::SceneEnd*>(scene()); }
  // The newest fly-up score label on the scene.
  display::effect::FlyScore* lastFly() {
    auto labels = testkit::scoreLabels(*play()->content);
    return labels.empty() ? nullptr : labels.back();
  }
};

TEST_F(RulesTest, ChoosingCards) {
  struct Case {
    const char* why;
    std::vector<std::string> taps;
    const char* first;
    const char* second;  // "" for none; a pair's line then runs
  } cases[] = {
      {"a first tap selects", {"E0"}, "E0", ""},
      {"a Chinese card may be the first", {"C3"}, "C3", ""},
      {"the chosen card tapped again stays chosen", {"E0", "E0"}, "E0", ""},
      {"a tap in the same column moves the selection", {"E0", "E2"}, "E2", ""},
      {"and in the Chinese column", {"C1", "C4", "C3"}, "C3", ""},
      {"and back again", {"E0", "E2", "E0"}, "E0", ""},
      {"the other column makes the pair", {"E1", "C3"}, "E1", "C3"},
      {"from the Chinese column too", {"C2", "E4"}, "C2", "E4"},
      {"the chosen card's partner", {"E2", "C2"}, "E2", "C2"},
      {"taps while the line is drawn are ignored", {"E0", "C2", "E1", "C3", "C2", "E0"}, "E0", "C2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SceneGame* s = openWith(10);
    ASSERT_EQ(s->cardLeftList.size(), 5u);
    for (const std::string& t : c.taps) tapObject(card(t)->content.get());
    EXPECT_EQ(s->card1.get(), card(c.first));
    std::string second = c.second;
    EXPECT_EQ(s->card2.get(), second.empty() ? nullptr : card(second));
    EXPECT_EQ(s->drawLine != nullptr, !second.empty());
    for (const char* col : {"E", "C"})
      for (int i = 0; i < 5; ++i) {
        std::string l = col + std::to_string(i);
        bool chosen = l == c.first || l == second;
        EXPECT_EQ(card(l)->selected(), chosen) << l;
        EXPECT_EQ(card(l)->bg->currentFrame(), chosen ? 2 : 1) << l;
      }
  }
}

TEST_F(RulesTest, APairsOutcomeAndScore) {
  struct Case {
    const char* why;
    const char* a;
    const char* b;
    int before;
    int after;
    int label;  // the fly-up change, shown even when the score could not fall
  } cases[] = {
      {"right, from the English column", "E1", "C1", 0, 100, 100},
      {"right, from the Chinese column", "C3", "E3", 250, 350, 100},
      {"wrong", "E1", "C2", 200, 150, -50},
      {"wrong, from the Chinese column", "C0", "E4", 100, 50, -50},
      {"wrong at 0 stays at 0", "E0", "C4", 0, 0, -50},
      {"wrong never goes below 0", "E3", "C0", 30, 0, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    SceneGame* s = openWith(10);
    GameSingleton::I()->gameScore = c.before;
    Card* a = card(c.a);
    Card* b = card(c.b);
    bool right = a->wordVO == b->wordVO;
    int rights = count("tmb.s_right"), wrongs = count("tmb.s_wrong");
    tapObject(a->content.get());
    tapObject(b->content.get());
    ASSERT_NE(s->drawLine, nullptr);
    // The line joins the facing edges: English right edge, Chinese left edge.
    Card* en = a->type == Card::EN ? a : b;
    Card* cn = a->type == Card::EN ? b : a;
    rt::Point enEdge{en->x() + en->width() / 2, en->y()}, cnEdge{cn->x() - cn->width() / 2, cn->y()};
    rt::Point from = a == en ? enEdge : cnEdge, to = a == en ? cnEdge : enEdge;
    EXPECT_EQ(s->drawLine->startPoint.x, from.x);
    EXPECT_EQ(s->drawLine->startPoint.y, from.y);
    EXPECT_EQ(s->drawLine->endPoint.x, to.x);
    EXPECT_EQ(s->drawLine->endPoint.y, to.y);
    // 20 px a frame: out in ceil(d / 20) - 1 frames or so, the last step landing on the card.
    rt::Ref<games::tamberly::DrawLine> line = s->drawLine;
    rt::Shape* shape = line->shape();
    double d = std::hypot(to.x - from.x, to.y - from.y);
    frames(1);
    EXPECT_NEAR(std::hypot(line->current.x - from.x, line->current.y - from.y), 20, 1e-9);
    int out = 1;
    while (line->phase == 1 && out < 100) frames(1), ++out;
    EXPECT_EQ(out, static_cast<int>(std::ceil(d / 20)) - 1);
    EXPECT_EQ(count("tmb.s_right") - rights, right ? 1 : 0);
    EXPECT_EQ(count("tmb.s_wrong") - wrongs, right ? 0 : 1);
    if (right) {
      EXPECT_EQ(s->drawLine, nullptr);  // ended once it reached the second card
      ASSERT_NE(s->cardBoth, nullptr);
      EXPECT_TRUE(a->match() && b->match());
      EXPECT_EQ(a->bg->currentFrame(), 3);
      EXPECT_EQ(b->bg->currentFrame(), 3);
      EXPECT_EQ(s->card1.get(), a);  // both stay chosen during the flight
    } else {
      EXPECT_EQ(line->phase, 2);
      settle();
      EXPECT_EQ(s->card1, nullptr);
      EXPECT_FALSE(a->selected() || b->selected() || a->match() || b->match());
      EXPECT_EQ(a->bg->currentFrame(), 1);
      EXPECT_EQ(b->bg->currentFrame(), 1);
    }
    EXPECT_EQ(GameSingleton::I()->gameScore, c.after);
    ASSERT_NE(lastFly(), nullptr);
    EXPECT_EQ(lastFly()->data().toInt(), c.label);
    EXPECT_EQ(lastFly()->sign->currentFrame(), c.label > 0 ? 1 : 2);
    frames(25);
    EXPECT_EQ(s->uiScore->score, c.after);  // counted there over a second
    // A right pair's line stays from card to card; a wrong one's ran back to nothing.
    EXPECT_EQ(shape->graphics().empty(), !right);
    EXPECT_EQ(shape->parent(), s->containerLine());
  }
}

TEST_F(RulesTest, MatchedCardsAndTapsDuringAFlightAreIgnored) {
  SceneGame* s = openWith(10);
  Card* e1 = card("E1");
  tapObject(e1->content.get());
  tapObject(card("C1")->content.get());
  for (int i = 0; i < 48 && !s->cardBoth; ++i) frames(1);
  ASSERT_NE(s->cardBoth, nullptr);
  int selects = 0;
  event::GameEventDispatcher::I()->addEventListener(GameSingleton::SELECT_CARD, [&](rt::Event&) { ++selects; });
  for (const char* l : {"E0", "C2", "E3"}) tapObject(card(l)->content.get());
  EXPECT_EQ(selects, 3);  // heard, and the rule ignores them
  EXPECT_EQ(s->card1.get(), e1);
  EXPECT_FALSE(card("E0")->selected());
  for (int i = 0; i < 24 * 8 && s->cardBoth; ++i) frames(1);
  ASSERT_EQ(s->cardBoth, nullptr);
  EXPECT_EQ(s->card1, nullptr);
  // Matched cards send nothing; the others choose again.
  tapObject(e1->content.get());
  tapObject(card("C1")->content.get());
  EXPECT_EQ(selects, 3);
  EXPECT_EQ(s->card1, nullptr);
  tapObject(card("E2")->content.get());
  EXPECT_EQ(s->card1.get(), card("E2"));
  EXPECT_EQ(e1->bg->currentFrame(), 3);
}

TEST_F(RulesTest, RecordingsThatWereNotLoadedCountNothingInThePairCardsWait) {
  SceneGame* s = openWith(10);  // nothing preloaded: every recording is missing
  tapObject(card("E2")->content.get());
  tapObject(card("C2")->content.get());
  for (int i = 0; i < 48 && !s->cardBoth; ++i) frames(1);
  ASSERT_NE(s->cardBoth, nullptr);
  EXPECT_DOUBLE_EQ(s->cardBoth->waitSeconds(), 1);
  std::int64_t start = runtime.now();
  while (runtime.now() - start < 1500 - 50) frames(1);
  EXPECT_EQ(count("tmb.s_fly"), 0);
  frames(3);
  EXPECT_EQ(count("tmb.s_fly"), 1);  // 0.5 s down, 1 s at the middle
  frames(25);
  EXPECT_EQ(s->cardBoth, nullptr);
}

TEST_F(RulesTest, TheWordsSplitIntoTwoBoardsLaidOutDownTheColumns) {
  struct Case {
    std::size_t words;
    std::size_t board1, board2;
  } cases[] = {{10, 5, 5}, {8, 4, 4}, {9, 4, 5}, {3, 1, 2}, {2, 1, 1}};
  // The shipped units give 10, 10, 10 and 8 words to a play.
  std::map<std::size_t, int> shipped;
  for (int u = 1; u <= 4; ++u) {
    ++shipped[std::min<std::size_t>(10, games::wordkit::UnitReader::readWords(unitText(u), "").size())];
  }
  EXPECT_EQ(shipped, (std::map<std::size_t, int>{{8, 1}, {10, 3}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(Board::count(c.words, 1), c.board1);
    EXPECT_EQ(Board::count(c.words, 2), c.board2);
    SceneGame* s = openWith(c.words);
    auto& words = GameSingleton::I()->wordList;
    ASSERT_EQ(words.size(), c.words);
    Player p([this](rt::DisplayObject* o) { tapObject(o); }, [this](int n) { frames(n); });
    for (int board = 1; board <= 2; ++board) {
      SCOPED_TRACE(board);
      ASSERT_TRUE(p.waitOpen());
      std::size_t m = board == 1 ? c.board1 : c.board2, first = board == 1 ? 0 : c.board1;
      ASSERT_EQ(s->cardLeftList.size(), m);
      ASSERT_EQ(s->cardRightList.size(), m);
      double spacing = std::floor(s->rangeLeft.height() / static_cast<double>(m + 1));
      std::vector<const WordVO*> english, chinese;
      for (std::size_t i = 0; i < m; ++i) {
        auto& en = s->cardLeftList[i];
        auto& cn = s->cardRightList[i];
        EXPECT_EQ(en->wordVO, words[first + i]);  // in the play's order
        EXPECT_EQ(en->text(), words[first + i]->english);
        EXPECT_EQ(cn->text(), cn->wordVO->chinese);
        EXPECT_DOUBLE_EQ(en->x(), s->rangeLeft.centerX());
        EXPECT_DOUBLE_EQ(cn->x(), s->rangeRight.centerX());
        EXPECT_DOUBLE_EQ(en->y(), s->rangeLeft.bUp + static_cast<double>(i + 1) * spacing);
        EXPECT_DOUBLE_EQ(cn->y(), s->rangeRight.bUp + static_cast<double>(i + 1) * spacing);
        english.push_back(en->wordVO.get());
        chinese.push_back(cn->wordVO.get());
      }
      std::sort(english.begin(), english.end());
      std::sort(chinese.begin(), chinese.end());
      EXPECT_EQ(english, chinese);  // the same words in the Chinese column
      p.playBoard(false);
    }
    for (auto& f : p.faults) ADD_FAILURE() << f;
    EXPECT_EQ(s->cardBottomList.size(), c.words);
    EXPECT_EQ(GameSingleton::I()->gameScore, 100 * static_cast<int>(c.words));
  }
}

TEST_F(RulesTest, TheBottomRowHoldsEveryPairCardOfThePlaySideBySide) {
  struct Case {
    std::size_t words, k;
    double x;
  } cases[] = {{10, 0, 1100.0 / 11 - 38},
               {10, 4, 5 * 1100.0 / 11 - 38},
               {10, 9, 10 * 1100.0 / 11 - 38},
               {8, 0, 1100.0 / 9 - 38},
               {8, 7, 8 * 1100.0 / 9 - 38}};
  SceneGame* s = openWith(10);
  const auto& row = s->rangeBottom;
  EXPECT_EQ(row.bLeft, -38);
  EXPECT_EQ(row.width(), 1100);
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Board::slotX(row, c.k, c.words), c.x) << c.words << " " << c.k;
  // A pair card at 0.8 stays on the stage and clear of its neighbours for every play size.
  auto both = rt::assets::Library::createClip("tmb.card_both");
  double w = both->width() * 0.8;
  for (std::size_t n = 2; n <= 10; ++n) {
    EXPECT_GE(Board::slotX(row, 0, n) - w / 2, 0) << n;
    EXPECT_LE(Board::slotX(row, n - 1, n) + w / 2, 1024) << n;
    EXPECT_GT(Board::slotX(row, 1, n) - Board::slotX(row, 0, n), w) << n;
  }
}

TEST_F(RulesTest, AUnitOfOneWordCannotBeReadAndBoardsNeverWaitForAMissingPair) {
  // The cover: a unit of one word fails like an unreadable one; two words play.
  struct Cover {
    const char* folder;
    bool dead;
  } covers[] = {{"one", true}, {"two", false}};
  for (const Cover& c : covers) {
    SCOPED_TRACE(c.folder);
    rt::io::setRoot(rt::io::Root::Install, std::string(TAMBERLY_FIXTURES) + "/" + c.folder);
    host->launch(rt::make<games::tamberly::Kva_tamberly>(), "que/");
    auto* cover = dynamic_cast<games::tamberly::SceneCover*>(scene());
    ASSERT_NE(cover, nullptr);
    tapObject(cover->start_btn->content.get());
    frames(3);
    EXPECT_EQ(cover == scene(), c.dead);
    EXPECT_EQ(host->count("弹出提示框"), c.dead ? 1 : 0);
    if (c.dead) {
      EXPECT_EQ(host->requests.back().second.str(), "加载题库失败，请退出游戏。");
      EXPECT_TRUE(cover->dead());
    } else {
      ASSERT_NE(play(), nullptr);
      EXPECT_EQ(GameSingleton::I()->wordList.size(), 2u);
    }
    host->end();
    host->requests.clear();
  }
  rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
  // A play scene given fewer words still ends: an empty board is done when it opens.
  struct Play {
    std::size_t words;
    std::size_t board2;
  } plays[] = {{0, 0}, {1, 1}};
  for (const Play& p : plays) {
    SCOPED_TRACE(p.words);
    SceneGame* s = openWith(p.words, false);
    ASSERT_NE(s, nullptr);
    int levels = count("tmb.s_level");
    for (int i = 0; i < 24 * 5 && count("tmb.s_level") == levels; ++i) frames(1);  // the count-in
    EXPECT_TRUE(s->cardLeftList.empty());
    EXPECT_EQ(s->step, 2);
    EXPECT_FALSE(manager::GameManager::I()->canClick);
    frames(49);
    EXPECT_EQ(s->cardLeftList.size(), p.board2);
    if (p.board2) {
      Player pl([this](rt::DisplayObject* o) { tapObject(o); }, [this](int n) { frames(n); });
      pl.playBoard(false);
      EXPECT_EQ(GameSingleton::I()->gameScore, 100);
    }
    EXPECT_EQ(s->step, 3);
    EXPECT_TRUE(GameSingleton::I()->win);
    for (int i = 0; i < 24 * 4 && !end(); ++i) frames(1);
    EXPECT_NE(end(), nullptr);
  }
}

}  // namespace tmbtest
