#pragma once
// The design size of every leaderboard overlay.
namespace leaderboard::rankUI {

struct Const {
  static constexpr int UI_WIDTH = 640;
  static constexpr int UI_HEIGHT = 640;
};

}  // namespace leaderboard::rankUI
