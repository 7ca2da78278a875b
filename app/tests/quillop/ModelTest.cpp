// Tables of the idiom grid's model: characters split by code point, the draw
// of a puzzle, the blanks by size and difficulty, the layout of cells and
// tiles, the two grid pieces, and the text wrappers on either kind of skin.
#include <algorithm>
#include <map>
#include <set>

#include "QuillopTest.h"
#include "framework/Framework.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/display/WordTool.h"
#include "games/quillop/utils/Chars.h"
#include "games/quillop/utils/MapUtil.h"
#include "games/quillop/vo/MapData.h"
#include "rt/assets/Library.h"
#include "rt/display/TextField.h"

namespace qlptest {
namespace {

using games::quillop::GameSingleton;
using games::quillop::display::GripAns;
using games::quillop::display::GripQue;
using games::quillop::utils::Chars;
using games::quillop::utils::MapUtil;
using games::quillop::vo::builtInPuzzles;
using games::quillop::vo::MapData;
using games::quillop::vo::MapVO;
using games::quillop::vo::PuzzleTable;

// In UTF-8, E4 announces a character of three bytes, so E4 B8 is one cut short, and 80 is a
// continuation byte with nothing before it. The literal ahead of the letter a is broken in two
// because a is a hex digit too and would be read as part of the escape.
TEST(Chars, SplitsByCodePointNeverByByte) {
  struct Row {
    std::string text;
    std::vector<std::string> chars;
  } rows[] = {
      {"一心一意", {"一", "心", "一", "意"}},
      {"ｘ花ｘ", {"ｘ", "花", "ｘ"}},
      {"a一b", {"a", "一", "b"}},
      {"", {}},
      {"\xE4\xB8", {"\xE4\xB8"}},  // a character cut short stays one piece
      {"\xE4\xB8"
       "a",
       {"\xE4\xB8", "a"}},  // and does not swallow what follows
      {"\x80"
       "一",
       {"\x80", "一"}},
      {"😀一", {"😀", "一"}},
  };
  for (auto& r : rows) EXPECT_EQ(Chars::split(r.text), r.chars) << r.text;
}

TEST(MapDataTest, RowsBecomeCellsWithTheEmptyMarkAsEmpty) {
  for (const auto& [id, p] : builtInPuzzles()) {
    rt::Ref<MapVO> m = MapData::makeMap(p);
    ASSERT_EQ(m->map.size(), p.rows.size()) << id;
    // The first row sets the width the others are held to, so the map is a full rectangle that can
    // be indexed by row and column.
    std::size_t cols = Chars::split(p.rows[0]).size();
    for (auto& row : m->map) {
      EXPECT_EQ(row.size(), cols) << id;
      // size() counts bytes: a common Chinese character takes three in UTF-8, so a cell holding
      // two of them fails.
      for (auto& cell : row) EXPECT_TRUE(cell.empty() || cell.size() == 3) << id << ": " << cell;
    }
    int n = static_cast<int>(p.words.size());
    // The first four-character word fills four cells and each further one adds three, as it shares
    // a cell: 4 words give 13, 7 words give 22.
    EXPECT_EQ(m->count(), 3 * n + 1) << id;
    EXPECT_EQ(m->wordList, p.words) << id;
  }
}

class DrawTest : public ::testing::Test {
 protected:
  rt::Runtime runtime;  // the seeded random source
};

TEST_F(DrawTest, ADrawNeverRepeatsTheOneBeforeAndReachesEveryPuzzle) {
  runtime.seed(5);
  auto store = rt::make<MapData>();
  EXPECT_EQ(store->lastID, 0);
  std::set<int> seen;
  int last = 0;
  for (int i = 0; i < 1000; ++i) {
    rt::Ref<MapVO> m = store->creatMap();
    ASSERT_TRUE(m);
    // On the first pass last is 0, which is no puzzle's id, so the check holds for the first draw
    // as well.
    EXPECT_NE(store->lastID, last);
    EXPECT_EQ(m->wordList, builtInPuzzles().at(store->lastID).words);
    last = store->lastID;
    seen.insert(last);
  }
  // Fifty different ids with 1 as the lowest and 50 as the highest can only be the whole run from
  // 1 to 50.
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 50);
}

TEST_F(DrawTest, AFreshStoreMayDrawThePuzzleOfTheStoreBefore) {
  runtime.seed(9);
  int again = 0, last = 0;
  for (int i = 0; i < 1000; ++i) {
    // A new store begins with lastID 0, so it has no earlier draw to keep away from.
    auto store = rt::make<MapData>();  // as after the draw scene has closed
    store->creatMap();
    again += store->lastID == last;
    last = store->lastID;
  }
  // Even draws from 50 puzzles would repeat about 1000 / 50 = 20 times; the low bound leaves room
  // for chance.
  EXPECT_GT(again, 5);
}

// The ban on repeats has to give way when there is just one puzzle, or nothing would be left to
// draw. An empty table yields a null map, which callers must test for.
TEST_F(DrawTest, ATableOfOnePuzzleDrawsItAgainAndAnEmptyOneNothing) {
  PuzzleTable one{{7, builtInPuzzles().at(7)}};
  auto store = rt::make<MapData>(one);
  for (int i = 0; i < 3; ++i) {
    rt::Ref<MapVO> m = store->creatMap();
    ASSERT_TRUE(m);
    EXPECT_EQ(store->lastID, 7);
    EXPECT_EQ(m->wordList, one.at(7).words);
  }
  PuzzleTable none;
  EXPECT_FALSE(rt::make<MapData>(none)->creatMap());
  PuzzleTable two{{3, builtInPuzzles().at(3)}, {40, builtInPuzzles().at(40)}};
  auto pair = rt::make<MapData>(two);
  runtime.seed(1);
  int prev = 0;
  for (int i = 0; i < 20; ++i) {
    pair->creatMap();
    // With two puzzles, no repeat means strict turns: 3, 40, 3 and so on, or the other way round.
    EXPECT_NE(pair->lastID, prev);
    EXPECT_TRUE(pair->lastID == 3 || pair->lastID == 40);
    prev = pair->lastID;
  }
}

// The expected numbers fit 50, 60 and 70 percent of the cells, rounded down: 13 cells give 6.5,
// 7.8 and 9.1, so 6, 7 and 9. The rows for 10 and 30 come out whole, where a product slightly too
// low would lose a blank.
TEST(Blanks, ByPuzzleSizeAndDifficulty) {
  struct Row {
    int count, d1, d2, d3;
  } rows[] = {{13, 6, 7, 9}, {16, 8, 9, 11}, {19, 9, 11, 13}, {22, 11, 13, 15}, {10, 5, 6, 7}, {30, 15, 18, 21}};
  for (auto& r : rows) {
    EXPECT_EQ(MapUtil::blanks(r.count, 1), r.d1) << r.count;
    EXPECT_EQ(MapUtil::blanks(r.count, 2), r.d2) << r.count;
    EXPECT_EQ(MapUtil::blanks(r.count, 3), r.d3) << r.count;
  }
  EXPECT_EQ(MapUtil::blanks(22, 0), 11) << "below 1 reads as 1";
  EXPECT_EQ(MapUtil::blanks(22, 9), 15) << "above 3 reads as 3";
}

// The layout on real skins, in a stage of its own.
class LayoutTest : public QuillopTest {
 protected:
  void SetUp() override {
    QuillopTest::SetUp();
    framework::utils::Process::I()->start();
    que = rt::make<rt::Sprite>();
    ans = rt::make<rt::Sprite>();
    stage().addChild(que);
    stage().addChild(ans);
  }
  // The order matters: disposed pieces go back to the pool, so they are disposed before the pool
  // is emptied, and the base fixture is taken down last.
  void TearDown() override {
    clear();
    framework::utils::GameObjectPool::clear();
    GameSingleton::destory();
    QuillopTest::TearDown();
  }
  // Run between layouts too, so that the next one starts from empty lists and can use the pooled
  // pieces again.
  void clear() {
    for (auto& a : ansList) a->dispose();
    for (auto& q : queList) q->dispose();
    ansList.clear();
    queList.clear();
  }
  // The map is kept in a member because the tests compare the placed cells with it.
  void layout(int id, int difficulty) {
    mapVO = MapData::makeMap(builtInPuzzles().at(id));
    MapUtil::createMap(queList, queBounds, que.get(), ansList, ansBounds, ans.get(), *mapVO, difficulty);
  }
  // Left, right, up, down. The question area is 700 by 560, which is 10 columns by 8 rows at the
  // step of 70; in the answer area the tiles of a row begin 0, 70, 140 and 210 from the left edge.
  framework::data::Bounds queBounds{18, 718, 118, 678}, ansBounds{739, 1011, 138, 410};
  rt::Ref<rt::Sprite> que, ans;
  rt::Ref<MapVO> mapVO;
  std::vector<rt::Ref<GripQue>> queList;
  std::vector<rt::Ref<GripAns>> ansList;
};

TEST_F(LayoutTest, BlanksTilesAndCellsByDifficultyOnSeveralPuzzles) {
  struct Row {
    int id, difficulty, blanks;
  } rows[] = {{1, 1, 6}, {1, 3, 9}, {9, 2, 7}, {20, 1, 8}, {20, 3, 11}, {30, 2, 11}, {39, 3, 15}, {44, 1, 11}};
  runtime.seed(3);
  for (auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "puzzle " << r.id << ", difficulty " << r.difficulty);
    layout(r.id, r.difficulty);
    ASSERT_EQ(static_cast<int>(ansList.size()), r.blanks);
    ASSERT_EQ(static_cast<int>(queList.size()), mapVO->count());
    // Blank cells first, each with the tile of the same place in ansList; shown cells after.
    for (std::size_t i = 0; i < queList.size(); ++i) {
      // The index serves both lists: puzzle 1 at difficulty 1 has 13 cells and 6 blanks, so places
      // 0 to 5 are blank and have tiles, and 6 to 12 are shown.
      bool blank = static_cast<int>(i) < r.blanks;
      EXPECT_EQ(queList[i]->match, !blank) << i;
      // A blank cell shows nothing but still holds its word, the answer its tile is compared with
      // below.
      EXPECT_EQ(queList[i]->txt->text(), blank ? "" : queList[i]->word) << i;
      if (!blank) continue;
      const GripAns& t = *ansList[i];
      EXPECT_EQ(t.word, queList[i]->word);
      EXPECT_EQ(t.txt->text(), t.word);
      // Four to a row from the answer area's corner, and that is its home.
      EXPECT_DOUBLE_EQ(t.x(), ansBounds.bLeft + t.width() / 2 + static_cast<double>(i % 4) * 70);
      EXPECT_DOUBLE_EQ(t.y(), ansBounds.bUp + t.height() / 2 + static_cast<double>(i / 4) * 70);
      ASSERT_TRUE(t.initPoint);
      EXPECT_EQ(t.initPoint->x, t.x());
      EXPECT_EQ(t.initPoint->y, t.y());
    }
    // Every cell stands at its row and column, 70 apart, on one grid.
    double x0 = 1e9, y0 = 1e9;
    // The lowest x and y stand for column 0 and row 0. This relies on the map having a filled cell
    // in its first row and its first column; otherwise the indices below would be shifted.
    for (auto& q : queList) x0 = std::min(x0, q->x()), y0 = std::min(y0, q->y());
    // Multisets, because a character can occur more than once in a puzzle and a plain set would
    // hide a lost or doubled one.
    std::multiset<std::string> placed, authored;
    for (auto& q : queList) {
      double col = (q->x() - x0) / 70, row = (q->y() - y0) / 70;
      // These stop the test before a fraction is cut down to an index that looks right.
      ASSERT_EQ(col, std::floor(col));
      ASSERT_EQ(row, std::floor(row));
      EXPECT_EQ(mapVO->map[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)], q->word);
      placed.insert(q->word);
    }
    for (auto& row : mapVO->map)
      for (auto& c : row)
        if (!c.empty()) authored.insert(c);
    EXPECT_EQ(placed, authored);
    // The drawn cells stand in the middle of the question area.
    rt::Rectangle b = que->getBounds(que.get());
    // The bounds are those of what is drawn, so a grid smaller than the area must be centred in
    // it; one pixel is allowed for rounding.
    EXPECT_NEAR(b.x + b.width / 2, queBounds.centerX(), 1);
    EXPECT_NEAR(b.y + b.height / 2, queBounds.centerY(), 1);
    clear();
  }
}

TEST_F(LayoutTest, TheShuffleDependsOnTheSeedAndNothingElse) {
  // Lists the tiles in order, each as its word and its x cut to a whole number. Clearing at the
  // end sends the pieces back to the pool, so the second run with seed 4 also shows that reused
  // pieces do not change the result.
  auto order = [this](std::uint64_t seed) {
    runtime.seed(seed);
    layout(27, 2);
    std::vector<std::string> out;
    for (auto& a : ansList) out.push_back(a->word + std::to_string(static_cast<int>(a->x())));
    clear();
    return out;
  };
  EXPECT_EQ(order(4), order(4));
  EXPECT_NE(order(4), order(5));
}

// Counts the drag events sent over the shared bus, so a test can tell whether a press was
// announced and not just whether the tile moved.
class PiecesTest : public QuillopTest {
 protected:
  void SetUp() override {
    QuillopTest::SetUp();
    startPieces();
    auto bus = framework::event::GameEventDispatcher::I();
    ids_[0] = bus->addEventListener(GameSingleton::START_DRAG, [this](rt::Event&) { ++starts; });
    ids_[1] = bus->addEventListener(GameSingleton::STOP_DRAG, [this](rt::Event&) { ++stops; });
  }
  void TearDown() override {
    // The handlers hold this fixture's address and must be off the bus before it goes. The bus is
    // looked up with a null test, as there may be none by now.
    if (auto* bus = framework::event::GameEventDispatcher::peek())
      for (auto id : ids_) bus->removeEventListener(id);
    framework::utils::GameObjectPool::clear();
    GameSingleton::destory();
    QuillopTest::TearDown();
  }
  int starts = 0, stops = 0;
  rt::ListenerId ids_[2] = {0, 0};
};

TEST_F(PiecesTest, ACellShowsItsCharacterOnlyWhenMatched) {
  rt::Ref<GripQue> q = GameSingleton::I()->getQue();
  EXPECT_FALSE(q->content->hasEventListener(rt::MouseEvent::MOUSE_DOWN)) << "cells never move";
  q->init("心", false);
  EXPECT_FALSE(q->match);
  // Asking an unmatched cell to show itself leaves it empty, so the answer stays hidden until
  // match is set.
  q->setShow(true);
  EXPECT_EQ(q->txt->text(), "");
  q->match = true;
  q->setShow(true);
  EXPECT_EQ(q->txt->text(), "心");
  q->setShow(false);
  EXPECT_EQ(q->txt->text(), "");
  // init with true sets the match and shows the character at once, with no call to setShow.
  q->init("意", true);
  EXPECT_TRUE(q->match);
  EXPECT_EQ(q->txt->text(), "意");
  EXPECT_EQ(q->txt->_txt->textColor(), 0x000033u);
  rt::Ref<GripAns> a = GameSingleton::I()->getAns();
  EXPECT_EQ(a->txt->_txt->textColor(), 0x0066CCu);
}

TEST_F(PiecesTest, APlacedTileBackFromThePoolCanBeDraggedAgain) {
  framework::manager::GameManager::I()->canClick = true;
  rt::Ref<GripAns> a = GameSingleton::I()->getAns();
  a->setPosition({300, 300});
  a->init("龙");
  layer->addChild(a->content);
  // Down and up on one spot, without a move, is enough for one start and one stop.
  auto press = [this] {
    stage().pointerDown(300, 300);
    stage().pointerUp(300, 300);
  };
  press();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stops, 1);
  a->deleteDrag();  // placed on its cell
  press();
  // Still 1: once its drag is deleted, the tile no longer answers a press.
  EXPECT_EQ(starts, 1);
  // Kept for comparing addresses only; the reference in a is what holds the tile.
  GripAns* was = a.get();
  a->dispose();
  EXPECT_EQ(a->content->parent(), nullptr);
  a = GameSingleton::I()->getAns();
  EXPECT_EQ(a.get(), was) << "the pool hands the tile back";
  a->setPosition({300, 300});
  a->init("虎");
  layer->addChild(a->content);
  press();
  // The count rises again, so taking the tile from the pool and setting it up restores the drag
  // that was deleted.
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(a->word, "虎");
}

TEST_F(PiecesTest, APressWhileTheGateIsClosedStartsNoDrag) {
  rt::Ref<GripAns> a = GameSingleton::I()->getAns();
  a->setPosition({200, 200});
  a->init("马");
  layer->addChild(a->content);
  // The gate is closed before the press, so the move that follows finds no drag to carry on and
  // the tile keeps its x of 200.
  framework::manager::GameManager::I()->canClick = false;
  stage().pointerDown(200, 200);
  stage().pointerMove(400, 400);
  EXPECT_FALSE(a->dragging());
  EXPECT_EQ(a->x(), 200);
  stage().pointerUp(400, 400);
  // Neither count can go below 0, so a sum of 0 means both are 0.
  EXPECT_EQ(starts + stops, 0);
  framework::manager::GameManager::I()->canClick = true;
  stage().pointerDown(200, 200);
  stage().pointerMove(260, 230);
  EXPECT_TRUE(a->dragging());
  // The press was on the tile's own position, so the tile's x equals the pointer's.
  EXPECT_EQ(a->x(), 260);
  // Closed again before the release: the drag ends, nothing is announced.
  framework::manager::GameManager::I()->canClick = false;
  stage().pointerUp(260, 230);
  EXPECT_FALSE(a->dragging());
  EXPECT_EQ(starts, 1);
  // One start without a stop: code that pairs the two events cannot count on the second.
  EXPECT_EQ(stops, 0);
}

// Text labels take a holder with a "_txt" field, or a text field itself.
TEST_F(PiecesTest, TextWrappersAcceptAHolderOrATextFieldItself) {
  auto field = [] {
    auto tf = rt::make<rt::TextField>();
    tf->setWidth(120);
    tf->setHeight(40);
    return tf;
  };
  auto bare = field();
  bare->setName("txt");
  layer->addChild(bare);
  // The skin here is the text field itself, found under the name txt, and the wrapper must take it
  // as its _txt without a child of that name.
  auto onField = framework::utils::create<framework::display::text::MultiLineTxtItem>(
      framework::display::ui::Skin(layer->getChildByName("txt")));
  ASSERT_TRUE(onField->_txt);
  EXPECT_EQ(onField->_txt.get(), bare.get());
  onField->setText("一心一意");
  EXPECT_EQ(bare->text(), "一心一意");
  auto holder = rt::make<rt::MovieClip>();
  auto inner = field();
  inner->setName("_txt");
  holder->addChild(inner);
  auto onHolder =
      framework::utils::create<framework::display::text::MultiLineTxtItem>(framework::display::ui::Skin(holder));
  EXPECT_EQ(onHolder->_txt.get(), inner.get());
  auto empty = framework::utils::create<framework::display::text::MultiLineTxtItem>(
      framework::display::ui::Skin(rt::make<rt::MovieClip>()));
  // A holder without a text field leaves _txt null, so code that reaches through it must test it
  // first.
  EXPECT_FALSE(empty->_txt);
  empty->setText("无");  // nothing to show it on, and no crash
}

TEST_F(PiecesTest, TheWordToolShowsOneCharacterAnItemAndLeavesExtraItemsEmpty) {
  auto skin = rt::make<rt::MovieClip>();
  // One item more than the four characters of an idiom, to see what becomes of the spare one. The
  // names count from item1, not from item0.
  for (int i = 1; i <= 5; ++i) {
    auto item = rt::assets::Library::createClip("qlp.word_item");
    ASSERT_TRUE(item);
    item->setName("item" + std::to_string(i));
    skin->addChild(item);
  }
  auto tool = framework::utils::create<games::quillop::display::WordTool>(framework::display::ui::Skin(skin));
  ASSERT_EQ(tool->itemList.size(), 5u);
  tool->setData(rt::Value(std::string("画龙点睛")));
  std::vector<std::string> shown;
  for (auto& item : tool->itemList) shown.push_back(item->text());
  EXPECT_EQ(shown, (std::vector<std::string>{"画", "龙", "点", "睛", ""}));
  EXPECT_EQ(tool->word(), "画龙点睛");
  EXPECT_EQ(tool->itemList[0]->_txt->textColor(), 0x000033u);
  // A shorter word must wipe what the longer one left: the third item showed 点 and has to be empty
  // now.
  tool->setData(rt::Value(std::string("一心")));
  EXPECT_EQ(tool->itemList[2]->text(), "");
  tool->destory();
}

}  // namespace
}  // namespace qlptest
