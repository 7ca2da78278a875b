// The spelling machine's rules as tables: how many blanks a word gets and
// where, the letter-press rule of the word box, and the progress text.
#include <algorithm>
#include <set>

#include "VorpleyTest.h"
#include "framework/Framework.h"
#include "games/vorpley/GameSingleton.h"
#include "games/vorpley/QueVO.h"
#include "games/vorpley/SceneGame.h"
#include "games/vorpley/WordBox.h"
#include "rt/assets/Library.h"

namespace vrptest {
namespace {

using games::vorpley::GameSingleton;
using games::vorpley::QueVO;
using games::vorpley::WordBox;

TEST(BlankCount, ThreeSixOrNineTenthsOfTheLettersAndAtLeastOne) {
  struct Row {
    std::size_t letters;
    std::size_t d1, d2, d3;
  } rows[] = {
      {0, 0, 0, 0},  // nothing to blank
      {1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 2}, {4, 1, 2, 3},  {5, 1, 3, 4},
      {7, 2, 4, 6}, {8, 2, 4, 7}, {9, 2, 5, 8}, {10, 3, 6, 9}, {12, 3, 7, 10},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.letters);
    EXPECT_EQ(GameSingleton::blankCount(r.letters, 1), r.d1);
    EXPECT_EQ(GameSingleton::blankCount(r.letters, 2), r.d2);
    EXPECT_EQ(GameSingleton::blankCount(r.letters, 3), r.d3);
  }
  // A difficulty outside 1 to 3 is taken as the nearest one.
  EXPECT_EQ(GameSingleton::blankCount(10, 0), 3u);
  EXPECT_EQ(GameSingleton::blankCount(10, 7), 9u);
}

TEST(QueVOText, LowerCaseAndCharactersOfUtf8) {
  EXPECT_EQ(QueVO::lower("Monday"), "monday");
  EXPECT_EQ(QueVO::lower("T-Shirt I'M"), "t-shirt i'm");
  EXPECT_EQ(QueVO::split("café"), (std::vector<std::string>{"c", "a", "f", "é"}));
  EXPECT_EQ(QueVO::split("a b"), (std::vector<std::string>{"a", " ", "b"}));
  // A broken sequence: each stray byte stands for itself.
  EXPECT_EQ(QueVO::split("a\xC3"), (std::vector<std::string>{"a", "\xC3"}));
  EXPECT_EQ(QueVO::split("\xE4\xB8x"), (std::vector<std::string>{"\xE4", "\xB8", "x"}));
  QueVO q("English book", {0, 8});
  EXPECT_EQ(q.word, "english book");
  EXPECT_EQ(q.queCount(), 2u);
  EXPECT_EQ(q.letterOf(0), "e");
  EXPECT_EQ(q.letterOf(1), "b");
  EXPECT_EQ(q.letterOf(2), "");
}

class QuestionTest : public VorpleyTest {
 protected:
  void TearDown() override {
    GameSingleton::destory();
    VorpleyTest::TearDown();
  }
};

// Blanks over words with and without characters that are not letters, at
// each difficulty and many seeds: the count, order and places.
TEST_F(QuestionTest, BlanksFallOnLettersOnlyInAscendingOrder) {
  struct Row {
    const char* english;
    std::size_t d1, d2, d3;
  } rows[] = {
      {"cat", 1, 1, 2},
      {"Monday", 1, 3, 5},
      {"pencil box", 2, 5, 8},   // 9 letters, the space is no candidate
      {"have a look", 2, 5, 8},  // 4, 1 and 4 letters
      {"T-shirt", 1, 3, 5},      // 6 letters; the hyphen stays
      {"ice-cream", 2, 4, 7},    // 8 letters
      {"don't", 1, 2, 3},        // 4 letters; the apostrophe stays
      {"a", 1, 1, 1},
      {"café", 1, 1, 2},  // é is no letter a button offers
      {"- '", 0, 0, 0},   // nothing to blank
      {"", 0, 0, 0},
  };
  auto& g = *GameSingleton::I();
  for (auto& r : rows) {
    std::vector<std::string> chars = QueVO::split(QueVO::lower(r.english));
    for (int d = 1; d <= 3; ++d) {
      g.difficult = d;
      std::size_t want = d == 1 ? r.d1 : d == 2 ? r.d2 : r.d3;
      std::set<std::size_t> seen;
      for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << r.english << " difficulty " << d << " seed " << seed);
        runtime.seed(seed);
        rt::Ref<QueVO> q = g.createQuestion(r.english);
        EXPECT_EQ(q->word, QueVO::lower(r.english));
        ASSERT_EQ(q->queCount(), want);
        EXPECT_TRUE(std::is_sorted(q->emptyIndexList.begin(), q->emptyIndexList.end()));
        EXPECT_EQ(std::set<std::size_t>(q->emptyIndexList.begin(), q->emptyIndexList.end()).size(), want);
        for (std::size_t i : q->emptyIndexList) {
          ASSERT_LT(i, chars.size());
          EXPECT_TRUE(QueVO::isLetter(chars[i])) << "blank on '" << chars[i] << "'";
          seen.insert(i);
        }
      }
      // Over the seeds, the blanks reach more than one place where they can.
      std::size_t letters = std::count_if(chars.begin(), chars.end(), [](auto& c) { return QueVO::isLetter(c); });
      if (want > 0 && want < letters) {
        EXPECT_GT(seen.size(), want) << r.english << " difficulty " << d;
      }
    }
  }
}

TEST_F(QuestionTest, TheSameSeedGivesTheSameBlanks) {
  auto& g = *GameSingleton::I();
  g.difficult = 2;
  runtime.seed(5);
  auto a = g.createQuestion("blackboard")->emptyIndexList;
  runtime.seed(5);
  EXPECT_EQ(g.createQuestion("blackboard")->emptyIndexList, a);
}

class WordBoxTest : public VorpleyTest {
 protected:
  void SetUp() override {
    VorpleyTest::SetUp();
    skin = rt::assets::Library::createClip("vrp.word_box");
    stage().addChild(skin);
    box = framework::utils::create<WordBox>(framework::display::ui::Skin(skin));
  }
  void TearDown() override {
    box->destory();
    box.reset();
    GameSingleton::destory();
    VorpleyTest::TearDown();
  }
  rt::Ref<rt::MovieClip> skin;
  rt::Ref<WordBox> box;
};

// Blanks fill strictly left to right: only the next blank's letter is right.
TEST_F(WordBoxTest, TheNextBlankFillsLeftToRight) {
  struct Row {
    const char* why;
    const char* english;
    std::vector<std::size_t> blanks;
    std::vector<std::string> presses;
    std::vector<bool> right;
  } rows[] = {
      {"the same letter twice fills its first blank first",
       "street",
       {3, 4},
       {"t", "e", "e", "e"},
       {false, true, true, false}},
      {"a later blank's letter is wrong", "pencil", {1, 4}, {"i", "e", "i"}, {false, true, true}},
      {"capitals are compared in lower case", "Monday", {0, 5}, {"M", "m", "y"}, {false, true, true}},
      {"across a space", "have a look", {3, 5, 8}, {"e", "a", "o"}, {true, true, true}},
      {"around a hyphen", "T-shirt", {0, 6}, {"-", "t", "t"}, {false, true, true}},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.why);
    box->show(rt::make<QueVO>(r.english, r.blanks), "");
    EXPECT_FALSE(box->finished());
    std::size_t step = 0;
    for (std::size_t k = 0; k < r.presses.size(); ++k) {
      SCOPED_TRACE(r.presses[k]);
      std::vector<bool> shown;
      for (std::size_t b : r.blanks) shown.push_back(box->tileAt(b)->visible());
      EXPECT_EQ(box->answer(r.presses[k]), r.right[k]);
      if (r.right[k]) {
        EXPECT_TRUE(box->tileAt(r.blanks[step])->visible()) << "the tile of its own blank";
        shown[step] = true;
        ++step;
      }
      EXPECT_EQ(box->step, step);
      for (std::size_t b = 0; b < r.blanks.size(); ++b) EXPECT_EQ(box->tileAt(r.blanks[b])->visible(), shown[b]);
    }
    EXPECT_EQ(box->finished(), step == r.blanks.size());
  }
  // Once finished, every letter is wrong.
  box->show(rt::make<QueVO>("ox", std::vector<std::size_t>{1}), "");
  EXPECT_TRUE(box->answer("x"));
  EXPECT_TRUE(box->finished());
  EXPECT_FALSE(box->answer("x"));
}

// Tiles at 52 a character (spaces leave their gap), blanks hidden over their
// markers at y 40, the row at scale 0.5 centred on the box.
TEST_F(WordBoxTest, TilesStandAtTheirCharacterPlacesWithGapsAtSpaces) {
  box->show(rt::make<QueVO>("Have a LOOK", std::vector<std::size_t>{0, 1, 2, 3, 5, 7, 8, 9}), "看一看");
  ASSERT_EQ(box->tiles.size(), 9u);
  ASSERT_EQ(box->lines.size(), 8u);
  double x0 = box->tiles[0]->width() / 2;
  std::vector<std::size_t> places = {0, 1, 2, 3, 5, 7, 8, 9, 10};
  std::string letters = "havealook";
  for (std::size_t k = 0; k < places.size(); ++k) {
    SCOPED_TRACE(places[k]);
    auto* w = box->tileAt(places[k]);
    ASSERT_EQ(w, box->tiles[k].get());
    EXPECT_EQ(w->id, std::string(1, letters[k]));
    EXPECT_EQ(w->content->symbolName(), "vrp.word_" + w->id);
    EXPECT_DOUBLE_EQ(w->x(), x0 + 52.0 * static_cast<double>(places[k]));
    EXPECT_EQ(w->y(), 0);
    EXPECT_EQ(w->visible(), places[k] == 10);
  }
  EXPECT_EQ(box->tileAt(4), nullptr);
  EXPECT_EQ(box->tileAt(6), nullptr);
  for (std::size_t k = 0; k < box->lines.size(); ++k) {
    EXPECT_EQ(box->lines[k]->x(), box->tileAt(box->queVO->emptyIndexList[k])->x());
    EXPECT_EQ(box->lines[k]->y(), 40);
    EXPECT_LT(box->row->getChildIndex(box->lines[k]->content.get()),
              box->row->getChildIndex(box->tiles[0]->content.get()));
  }
  EXPECT_EQ(box->row->scaleX(), 0.5);
  EXPECT_NEAR(box->row->x(), -box->row->width() / 2, 1e-9);
  rt::Rectangle r = box->row->getBounds(box->content.get());
  EXPECT_NEAR(r.x + r.width / 2, 0, 1e-6) << "centred on the box";
  EXPECT_EQ(box->cn_txt->text(), "看一看");
}

// A character that is not a letter stands as a fixed tile of its own glyph.
TEST_F(WordBoxTest, HyphensAndApostrophesShowAsFixedTiles) {
  box->show(rt::make<QueVO>("don't", std::vector<std::size_t>{0}), "");
  auto* mark = box->tileAt(3);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->content->symbolName(), "vrp.word_mark");
  EXPECT_TRUE(mark->visible());
  auto* t = dynamic_cast<rt::TextField*>(mark->getChildByName("_txt"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text(), "'");
  // Pooled by character: the next word's hyphen is a tile of its own.
  box->show(rt::make<QueVO>("t-shirt", std::vector<std::size_t>{0}), "");
  auto* dash = box->tileAt(1);
  EXPECT_EQ(dynamic_cast<rt::TextField*>(dash->getChildByName("_txt"))->text(), "-");
}

TEST_F(WordBoxTest, TilesAndMarkersComeBackFromTheirPools) {
  box->show(rt::make<QueVO>("ab", std::vector<std::size_t>{1}), "");
  auto* a = box->tiles[0].get();
  auto* b = box->tiles[1].get();
  auto* line = box->lines[0].get();
  box->show(rt::make<QueVO>("ba", std::vector<std::size_t>{0}), "");
  EXPECT_EQ(box->tileAt(0), b);
  EXPECT_EQ(box->tileAt(1), a);
  EXPECT_EQ(box->lines[0].get(), line);
  EXPECT_FALSE(b->visible());
  EXPECT_TRUE(a->visible());
  EXPECT_EQ(box->row->numChildren(), 3);
}

TEST(Progress, WordNumberWithALeadingZeroAndTheTotal) {
  EXPECT_EQ(games::vorpley::SceneGame::progressText(1, 10), "01/10");
  EXPECT_EQ(games::vorpley::SceneGame::progressText(3, 8), "03/8");
  EXPECT_EQ(games::vorpley::SceneGame::progressText(10, 10), "10/10");
}

}  // namespace
}  // namespace vrptest
