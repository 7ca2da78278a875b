// The race's data and rules as tables: the four boards, the event table and
// its clips, the texts, the set-up checks and the question order.
#include <cmath>
#include <map>
#include <set>

#include "HoddrimTest.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/scene/SceneSelectPlayer.h"
#include "games/hoddrim/utils/LangUtil.h"
#include "games/hoddrim/vo/Boards.h"
#include "games/hoddrim/vo/MapVO.h"
#include "rt/assets/Library.h"

namespace hdmtest {
namespace {

using games::hoddrim::GameSingleton;
using games::hoddrim::vo::Boards;
using games::hoddrim::vo::MapVO;
using games::hoddrim::vo::MovieVO;
using games::hoddrim::vo::NodeVO;

class ModelTest : public HoddrimTest {};

// The expected shape of one board. length counts road cells with start and goal included, and ones
// to sixes count the digits in the board's text. Each digit is one road cell, so the six counts
// add up to length: for board 3, 34 + 5 + 2 + 3 + 13 + 19 = 76.
struct BoardCase {
  int id, rows, cols, startRow, startCol, length, goalRow, goalCol;
  int ones, twos, threes, fours, fives, sixes;
};

TEST_F(ModelTest, EachBoardBuildsOneRoadFromItsStartToItsGoal) {
  const BoardCase cases[] = {
      {1, 16, 23, 0, 2, 118, 5, 4, 69, 5, 4, 3, 16, 21},
      {2, 17, 23, 0, 2, 112, 16, 15, 56, 7, 2, 4, 18, 25},
      {3, 14, 21, 12, 18, 76, 1, 8, 34, 5, 2, 3, 13, 19},
      {4, 16, 21, 0, 1, 89, 4, 1, 29, 6, 2, 2, 24, 26},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE("board " + std::to_string(c.id));
    std::map<char, int> chars;
    for (const std::string& r : Boards::get(c.id)->rows) {
      EXPECT_EQ(static_cast<int>(r.size()), c.cols);
      for (char ch : r) ++chars[ch];
    }
    // A digit that a board lacks would read as 0 here, because the map's operator[] inserts a zero
    // for a new key.
    EXPECT_EQ((std::vector<int>{chars['1'], chars['2'], chars['3'], chars['4'], chars['5'], chars['6']}),
              (std::vector<int>{c.ones, c.twos, c.threes, c.fours, c.fives, c.sixes}));
    // Only the '6' cells depend on the random source, so the road's shape and the type of the
    // other cells have to hold under each seed.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      runtime.seed(seed);
      MapVO m(c.id);
      EXPECT_EQ(m.row(), c.rows);
      EXPECT_EQ(m.col(), c.cols);
      ASSERT_EQ(static_cast<int>(m.road.size()), c.length);
      EXPECT_EQ(m.startNode->row, c.startRow);
      EXPECT_EQ(m.startNode->col, c.startCol);
      EXPECT_EQ(m.road.front()->row, c.startRow);
      EXPECT_EQ(m.road.front()->col, c.startCol);
      EXPECT_EQ(m.road.back()->row, c.goalRow);
      EXPECT_EQ(m.road.back()->col, c.goalCol);
      EXPECT_EQ(m.road.front()->type, 100 + c.id) << "the start is plain";
      EXPECT_EQ(m.road.back()->type, 100 + c.id) << "the goal is plain";
      for (std::size_t i = 0; i < m.road.size(); ++i) {
        const NodeVO& n = *m.road[i];
        // Looks up the character the cell was built from, by the node's own row and column, so a
        // road laid out in the wrong order or place would show as a wrong type.
        char ch = Boards::get(c.id)->rows[static_cast<std::size_t>(n.row)][static_cast<std::size_t>(n.col)];
        // A '6' becomes either a lottery cell or the board's plain cell, 100 + id, so both are
        // accepted here. The other characters have one fixed type.
        if (ch == '6') EXPECT_TRUE(n.type == NodeVO::TYPE_LOTTERY || n.type == 100 + c.id);
        else EXPECT_EQ(n.type, MapVO::typeOf(ch, c.id));
        EXPECT_NE(n.type, NodeVO::TYPE_NORMAL);
        EXPECT_NE(n.type, NodeVO::TYPE_QUESTION);
        if (i > 0) {
          // Row and column distance together make 1, so neighbours on the road share a side: no
          // gap, no diagonal step and no cell repeated in a row. The pieces walk from cell to cell
          // in this order.
          EXPECT_EQ(std::abs(n.row - m.road[i - 1]->row) + std::abs(n.col - m.road[i - 1]->col), 1) << i;
        }
      }
    }
  }
  // Ids on either side of 1 to 4 give null, and a MapVO for an unknown id is left with an empty
  // road.
  EXPECT_EQ(Boards::get(0), nullptr);
  EXPECT_EQ(Boards::get(5), nullptr);
  EXPECT_TRUE(MapVO(7).road.empty());
}

TEST_F(ModelTest, EverySixCellIsDrawnAnewAboutHalfOfThemLotteries) {
  runtime.seed(99);
  int lottery = 0, all = 0;
  // Holds the outcome of the '6' cells per build, in road order, so two builds count as one only
  // if all 25 cells agree.
  std::set<std::vector<int>> different;
  for (int build = 0; build < 100; ++build) {
    MapVO m(2);
    std::vector<int> sixes;
    for (auto& n : m.road)
      if (Boards::get(2)->rows[static_cast<std::size_t>(n->row)][static_cast<std::size_t>(n->col)] == '6') {
        sixes.push_back(n->type);
        lottery += n->type == NodeVO::TYPE_LOTTERY;
        ++all;
      }
    different.insert(sixes);
  }
  // Board 2 has 25 such cells, and 25 × 100 builds = 2500.
  EXPECT_EQ(all, 2500);
  // Allows 1125 to 1375 lotteries. The seed is fixed, so the outcome is the same on each run.
  EXPECT_NEAR(lottery / 2500.0, 0.5, 0.05);
  EXPECT_GT(different.size(), 90u) << "each build draws its own";
  runtime.seed(5);
  EXPECT_EQ(MapVO(4).road[1]->type, NodeVO::TYPE_GO) << "board 4 starts with a forward cell";
}

// One event: its cell type, what it does, by how many steps or rounds, its caption, and its clip
// for figures 1 and 7. Where the clip shows the figure, the figure's number is the last digit
// ("911" and "917"); otherwise both names are equal.
struct EventCase {
  int type, kind, count;
  const char* msg;
  const char* clip1;
  const char* clip7;
};

TEST_F(ModelTest, EventTableGivesKindCountCaptionAndClip) {
  constexpr int GO = MovieVO::TYPE_GO, BACK = MovieVO::TYPE_BACK, STOP = MovieVO::TYPE_STOP;
  const EventCase cases[] = {
      {2, GO, 3, "踩到香蕉皮，向前滑动3步。", "911", "917"},
      {3, BACK, 2, "前方有地雷，后退2步。", "921", "927"},
      {4, STOP, 1, "被雷电击中，暂停1个回合。", "931", "937"},
      {11, GO, 2, "轻装上阵，前进2步。", "1", "1"},
      {12, BACK, 3, "遭遇暴风雨，退避，退后3步。", "2", "2"},
      {13, GO, 3, "得到能量药水，前进3步。", "31", "37"},
      {14, GO, 4, "得到幸运星，前进4步。", "4", "4"},
      {15, GO, 5, "乘坐热球，前进5步。", "51", "57"},
      {16, STOP, 3, "丢失行囊，等待救援，暂停3回合。", "61", "67"},
      {17, GO, 3, "获得弹簧鞋，跳过障碍，前进3步。", "7", "7"},
      {18, BACK, 6, "迷失方向，后退6步。", "81", "87"},
      {19, GO, 3, "遇到好心人，顺风搭车，前进3步。", "9", "9"},
      {20, STOP, 1, "丢失指南针，走错方向，暂停1回合。", "101", "107"},
      {21, GO, 6, "得到木车，快速前进，前进6格。", "111", "117"},
      {22, BACK, 5, "遭遇泥石流，后退5步。", "12", "12"},
      {23, STOP, 2, "冒险闯关，跌落山谷，暂停2回合。", "131", "137"},
      {24, BACK, 4, "遭遇毒蛇，被迫绕道，后退4步。", "141", "147"},
  };
  for (const EventCase& c : cases) {
    EXPECT_EQ(GameSingleton::getMovieInfo(1, c.type), MovieVO(c.clip1, c.msg, c.kind, c.count)) << c.type;
    EXPECT_EQ(GameSingleton::getMovieInfo(7, c.type).url, c.clip7) << c.type;
  }
  // A figure between the two ends of the table: event 15 has the clip stem "5", so figure 4 gets
  // "54".
  EXPECT_EQ(GameSingleton::getMovieInfo(4, 15), MovieVO("54", "乘坐热球，前进5步。", GO, 5));
  // Types without an event, plain board cells such as 101 among them, give a default MovieVO.
  for (int other : {0, 1, 5, 6, 10, 25, 101}) EXPECT_EQ(GameSingleton::getMovieInfo(3, other), MovieVO()) << other;
}

TEST_F(ModelTest, TheEightyThreeClipsAreLinkedAndNoOtherNameIs) {
  std::vector<std::string> names = GameSingleton::movieNames();
  // Of the 17 events, 11 have a clip for each of the seven figures and 6 share one clip: 11 × 7 +
  // 6 = 83.
  EXPECT_EQ(names.size(), 83u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 83u);
  for (const std::string& n : names) {
    auto cls = GameSingleton::getMovieClassByName(n);
    ASSERT_TRUE(cls) << n;
    EXPECT_EQ(cls.name, "hdm.movie" + n);
    auto clip = rt::assets::Library::createClip(cls.name);
    ASSERT_TRUE(clip) << n;
    // A cut-scene ends two frames before its last, so a clip of three frames or fewer would have
    // no frame left to play.
    EXPECT_GT(clip->totalFrames(), 3) << n;
  }
  // Near misses: "3" lacks the figure its event needs, "918" asks for an eighth figure, and "54 "
  // differs from a real name by a trailing space.
  for (const char* bad : {"3", "918", "90", "15", "", "movie1", "01", "54 "})
    EXPECT_FALSE(GameSingleton::getMovieClassByName(bad)) << bad;
}

TEST_F(ModelTest, TextsAndTemplates) {
  using games::hoddrim::utils::LangUtil;
  EXPECT_EQ(LangUtil::getString(LangUtil::TIPS_STOP, rt::Value::list({3})), "还需停止3回合");
  // A placeholder is replaced wherever it occurs, a null argument becomes empty text, and a
  // placeholder with no argument for its index stays as written.
  EXPECT_EQ(LangUtil::getString("{0}和{0}", rt::Value::list({"甲"})), "甲和甲");
  EXPECT_EQ(LangUtil::getString("[{0}|{1}]", rt::Value::list({rt::Value(), 2})), "[|2]");
  EXPECT_EQ(LangUtil::getString("{1}", rt::Value::list({1})), "{1}");
}

TEST_F(ModelTest, ParticipantChoiceNeedsAPersonAndTwoFigures) {
  using games::hoddrim::scene::SceneSelectPlayer;
  struct Case {
    int people, computers;
    const char* tip;
  };
  // The check for a person comes first: with nobody chosen both rules are broken, yet the tip asks
  // for a person. Two computers alone get the same tip, while two people need no computer.
  const Case cases[] = {{0, 0, "请选择一个或以上玩家进行游戏"},
                        {0, 2, "请选择一个或以上玩家进行游戏"},
                        {1, 0, "请选择两个或以上角色进行游戏"},
                        {1, 1, ""},
                        {2, 0, ""},
                        {3, 4, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(SceneSelectPlayer::check(c.people, c.computers), c.tip) << c.people << "+" << c.computers;
}

TEST_F(ModelTest, QuestionsComeInListOrderThenInFreshShuffles) {
  runtime.seed(3);
  // An instance of its own and not the shared I(), so the list and position used here touch no
  // other state.
  auto g = rt::make<GameSingleton>();
  EXPECT_EQ(g->getQuestion(), nullptr) << "an empty list has nothing to give";
  for (int i = 0; i < 5; ++i) {
    auto q = rt::make<games::hoddrim::vo::QueVO>();
    q->que = std::to_string(i);
    g->queList.push_back(q);
  }
  std::vector<std::string> first, later;
  for (int i = 0; i < 5; ++i) first.push_back(g->getQuestion()->que);
  EXPECT_EQ(first, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  std::set<std::vector<std::string>> passes;
  for (int pass = 0; pass < 6; ++pass) {
    std::vector<std::string> p;
    for (int i = 0; i < 5; ++i) p.push_back(g->getQuestion()->que);
    EXPECT_EQ(std::set<std::string>(p.begin(), p.end()).size(), 5u) << "each pass holds every question once";
    passes.insert(p);
  }
  // Six passes have to show at least three different orders, which rules out one shuffle being
  // repeated for each pass.
  EXPECT_GT(passes.size(), 2u);
  // A new load starts its list at the beginning, also when it is shorter.
  g->getQuestion();
  g->getQuestion();
  // The draws just made moved the position on. Were it kept, it could point past the end of the
  // one-question list that follows, so clearing has to reset it along with the list.
  g->clearQuestions();
  EXPECT_EQ(g->queStep(), 0);
  auto only = rt::make<games::hoddrim::vo::QueVO>();
  g->queList.push_back(only);
  EXPECT_EQ(g->getQuestion(), only);
  // With a single question a new pass can only give the same one again.
  EXPECT_EQ(g->getQuestion(), only);
}

}  // namespace
}  // namespace hdmtest
