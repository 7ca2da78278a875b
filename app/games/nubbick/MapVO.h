#pragma once
// A level of the block-grid puzzle as cell codes: 10 rows of 9 two-digit
// codes ("00" empty, "99" the cat's start, "88" an exit, else colour and arrow).
#include <string>
#include <vector>

namespace games::nubbick {

class MapVO {
 public:
  static constexpr int TOTAL = 20;

  std::vector<std::vector<std::string>> map;
  int row = 0;
  int col = 0;
  // The column of the first "88" from the left in the last row; -1 without one.
  int exitCol = -1;

  // Level 1 to 20 from the built-in table; any other number gives an empty record.
  static MapVO createMap(int level);
  // Row texts ("10,10,30"), first to last: aligned to the bottom of the 10 rows,
  // each filled with "00" on the right to 9 codes.
  static MapVO fromRows(const std::vector<std::string>& rows);
  // The built-in row texts of a level, as stored.
  static const std::vector<std::string>& rowTexts(int level);
};

}  // namespace games::nubbick
