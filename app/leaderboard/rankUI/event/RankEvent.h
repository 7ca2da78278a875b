#pragma once
// The leaderboard's own events: board results (the own entry, the rows in
// ascending rank, the board id), a pressed board tab, input on and off.
#include <string>
#include <vector>

#include "leaderboard/rankUI/BoardVO.h"
#include "leaderboard/s/SRank.h"
#include "rt/events/Event.h"

namespace leaderboard::rankUI::event {

class RankEvent : public rt::Event {
 public:
  static constexpr const char* GET_RANKS_RESULT = "get_ranks_result";
  static constexpr const char* GET_MY_RANKS_RESULT = "get_my_ranks_result";
  static constexpr const char* CLICK_BOARD_NAME_ITEM = "click_board_name_item";
  static constexpr const char* CLOSE_TOUCH = "close_touch";
  static constexpr const char* OPEN_TOUCH = "open_touch";
  explicit RankEvent(std::string type) : rt::Event(std::move(type)) {}

  s::SRank own;
  std::vector<s::SRank> rows;
  int boardId = 0;
  BoardVO board;
};

}  // namespace leaderboard::rankUI::event
