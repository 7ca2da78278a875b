#pragma once
// The winning play of the idiom grid on the real app, from its cover to the
// end scene: difficulty 2, every tile dragged onto a blank of its character
// by the game's own player (quillop/Play.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Play.h"
#include "framework/manager/SceneManager.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/scene/SceneEnd.h"
#include "games/quillop/scene/SceneRandWord.h"
#include "games/quillop/utils/MapUtil.h"
#include "games/quillop/vo/MapData.h"
#include "rt/host/HeadlessHost.h"
#include "rt/host/TreeDump.h"
#include "testkit/HostTaps.h"

namespace qlptest {

// Cover → difficulty → draw → play, through the count-in.
inline void coverToPlay(rt::host::HeadlessHost& host, const char* level) {
  ASSERT_TRUE(testkit::tapName(host, "start_btn"));
  ASSERT_TRUE(testkit::tapName(host, level)) << rt::host::TreeDump::text(host.stage());
  ASSERT_NE(dynamic_cast<games::quillop::scene::SceneRandWord*>(framework::manager::SceneManager::I()->scene()),
            nullptr);
  ASSERT_TRUE(testkit::tapName(host, "start_btn"));
  for (int i = 0; i < 24 * 10 && !(playScene() && playScene()->playing()); ++i) host.stepFrame();
  ASSERT_TRUE(playScene() && playScene()->playing()) << rt::host::TreeDump::text(host.stage());
}

// From the cover to the end scene of a filled grid; score: the play's score.
inline void winFromCover(rt::host::HeadlessHost& host, int& score) {
  using games::quillop::GameSingleton;
  ASSERT_NO_FATAL_FAILURE(coverToPlay(host, "l2"));
  int blanks = static_cast<int>(playScene()->ansList.size());
  EXPECT_EQ(blanks, games::quillop::utils::MapUtil::blanks(GameSingleton::I()->mapVO->count(), 2));
  Player p(host.stage(), [&host](int n) { host.stepFrames(n); });
  while (p.fillOne()) {
  }
  EXPECT_EQ(p.drops, blanks);
  EXPECT_TRUE(GameSingleton::I()->win);
  EXPECT_EQ(GameSingleton::I()->gameScore, 100 * blanks);
  score = GameSingleton::I()->gameScore;
  auto end = [] {
    return dynamic_cast<games::quillop::scene::SceneEnd*>(framework::manager::SceneManager::I()->scene());
  };
  for (int i = 0; i < 24 * 5 && !end(); ++i) host.stepFrame();
  ASSERT_NE(end(), nullptr);
}

// From the result back to the map, in the run of every game: the back
// button and the exit confirmation.
inline const std::vector<std::string> BACK_TO_MAP{"back_btn", "yes_btn"};

}  // namespace qlptest
