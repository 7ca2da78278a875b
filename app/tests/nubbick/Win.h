#pragma once
// The winning play of the block-grid puzzle on the real app, from its cover
// to the end box: every level from 1 to 20 passed by tapping the board
// model's shortest solution where a child would, every question answered
// right. This game's app test and the run of every game share it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NubbickTest.h"
#include "Solve.h"
#include "framework/manager/BoxManager.h"
#include "framework/manager/GameManager.h"
#include "framework/manager/SceneManager.h"
#include "games/nubbick/BoxEnd.h"
#include "games/nubbick/MapVO.h"
#include "rt/host/HeadlessHost.h"
#include "testkit/HostTaps.h"

namespace nbktest {

// Plays the board of the real app through taps on the host's stage.
class BoardPlayer {
 public:
  explicit BoardPlayer(rt::host::HeadlessHost& host) : host_(host) {}

  static SceneGame* play() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }
  static games::nubbick::BoxEnd* endBox() {
    return dynamic_cast<games::nubbick::BoxEnd*>(framework::manager::BoxManager::I()->box());
  }

  void tapAt(rt::DisplayObject* o) { testkit::tapAt(host_, o); }
  bool tapName(const std::string& name) { return testkit::tapName(host_, name); }
  bool waitFor(const std::function<bool()>& ok, int frames = 24 * 10) {
    for (int i = 0; i < frames && !ok(); ++i) host_.stepFrame();
    return ok();
  }
  // Taps go to the board, no move is playing and no block is still falling (a tap
  // finds a block only where it stands).
  static bool boardOpen() {
    return play() && GameSingleton::I()->canClickGrid && framework::manager::GameManager::I()->canClick &&
           !play()->map->moving() && blocksStill(*play()->map);
  }
  // Taps a cell of the board where the child would: its centre on the screen.
  void tapCell(const CellPos& p) {
    rt::Point at = play()->map->index2position({static_cast<double>(p.row), static_cast<double>(p.col)});
    rt::Point s = play()->map->content->localToGlobal(at);
    host_.tap(s.x, s.y);
    host_.stepFrame();
  }
  // The choice button that is (or is not) the answer.
  void answer(bool right) {
    auto& box = *play()->queBox;
    ASSERT_TRUE(box.visible());
    for (std::size_t i = 0; i < box.txtList.size(); ++i)
      if ((box.txtList[i]->text() == std::to_string(box.queVO.answer)) == right) {
        tapAt(box.btnList[i]->content.get());
        return;
      }
    FAIL() << "no such choice";
  }
  // Plays the taps, answering every question right; returns the points they score.
  int playTaps(const std::vector<CellPos>& taps, int wrongFirst = 0) {
    int points = 0;
    BoardModel model = play()->map->model();
    for (const CellPos& p : taps) {
      EXPECT_TRUE(waitFor([] { return boardOpen(); })) << "the board takes taps";
      model.tap(p.row, p.col);
      int n = static_cast<int>(model.group().size());
      points += 10 * n * n;
      model.killGrids();
      std::string before = play()->map->model().key();
      tapCell(p);
      if (p.row == BoardModel::BOTTOM) {
        EXPECT_TRUE(waitFor([] { return play()->queBox->visible(); }));
        for (int i = 0; i < wrongFirst; ++i) answer(false);
        wrongFirst = 0;
        answer(true);
      }
      EXPECT_NE(play()->map->model().key(), before) << "the tap at " << p.row << "," << p.col << " took";
    }
    return points;
  }
  static std::vector<CellPos> solution(int level, bool pass = true) {
    std::optional<Solution> s = solve(BoardModel(games::nubbick::MapVO::createMap(level)), pass, 10);
    EXPECT_TRUE(s) << level;
    return s ? s->taps : std::vector<CellPos>{};
  }

 private:
  rt::host::HeadlessHost& host_;
};

// From the cover through all twenty levels to the end box; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  using games::nubbick::MapVO;
  BoardPlayer p(host);
  ASSERT_TRUE(p.tapName("start_btn"));
  ASSERT_NE(BoardPlayer::play(), nullptr);
  int expect = 0;
  for (int level = 1; level <= 20; ++level) {
    ASSERT_TRUE(p.waitFor([&] { return BoardPlayer::boardOpen() && GameSingleton::I()->curLevel == level; }, 24 * 8))
        << "level " << level << " starts";
    ASSERT_EQ(BoardPlayer::play()->map->mapVO().map, MapVO::createMap(level).map);
    expect += p.playTaps(BoardPlayer::solution(level));
    EXPECT_TRUE(p.waitFor([&] { return GameSingleton::I()->passLevel == level; }, 24 * 6))
        << "level " << level << " passed";
  }
  ASSERT_TRUE(p.waitFor([] { return BoardPlayer::endBox() != nullptr; }, 24 * 8));
  EXPECT_EQ(GameSingleton::I()->gameScore, expect);
  EXPECT_EQ(BoardPlayer::endBox()->uiScore->score, expect);
  score = expect;
}

// From the result back to the map, in the run of every game: the result's
// cover button, then the cover's back button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"cover_btn", "back_btn", "yes_btn"};

}  // namespace nbktest
