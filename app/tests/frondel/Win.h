#pragma once
// The winning play of the magnifier hunt on the real app, from its cover to
// the win box: difficulty 2, the lens dragged onto the right number of all
// fifteen questions by the game's own player (frondel/Play.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Play.h"
#include "framework/manager/BoxManager.h"
#include "games/frondel/BoxDifficult.h"
#include "games/frondel/BoxWin.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/TreeDump.h"
#include "testkit/HostTaps.h"

namespace frdtest {

// The cover → the difficulty box → item<difficulty> → go → the first question.
inline void coverToPlay(rt::host::HeadlessHost& host, int difficulty) {
  ASSERT_TRUE(testkit::tapName(host, "start_btn")) << rt::host::TreeDump::text(host.stage());
  ASSERT_NE(dynamic_cast<games::frondel::BoxDifficult*>(framework::manager::BoxManager::I()->box()), nullptr);
  std::string item = "item";  // appended, not "item" + ...: GCC 12 warns falsely of an overlap there
  item += std::to_string(difficulty);
  ASSERT_TRUE(testkit::tapName(host, item));
  ASSERT_TRUE(testkit::tapName(host, "go_btn"));
  EXPECT_EQ(GameSingleton::I()->difficult, difficulty);
  for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->questionOpen()); ++i) host.stepFrame();
  ASSERT_TRUE(playScene() && playScene()->questionOpen()) << rt::host::TreeDump::text(host.stage());
}

// From the cover to the win box over the play; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  ASSERT_NO_FATAL_FAILURE(coverToPlay(host, 2));
  Player p(host.stage(), [&host](int n) { host.stepFrames(n); });
  for (int n = 0; n < 15; ++n) {
    ASSERT_TRUE(p.answer(true)) << "answer " << n + 1;
    p.waitForQuestion(24 * 8);
  }
  ASSERT_NE(dynamic_cast<games::frondel::BoxWin*>(framework::manager::BoxManager::I()->box()), nullptr);
  ASSERT_NE(playScene(), nullptr) << "the box stands over the play";
  EXPECT_TRUE(GameSingleton::I()->win);
  score = GameSingleton::I()->gameScore;
  EXPECT_EQ(score, 300);
}

// From the result back to the map, in the run of every game: the result's
// cover button, then the cover's back button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"cover_btn", "back_btn", "yes_btn"};

}  // namespace frdtest
