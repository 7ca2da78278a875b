#pragma once
// The four built-in boards of the race: row strings, one character a cell
// ("0" none, "1" plain, "2"-"5" event and lottery cells, "6" plain or lottery
// drawn at each build), and the start cell of each.
#include <string>
#include <vector>

namespace games::hoddrim::vo {

struct Board {
  int id;
  int startRow;
  int startCol;
  std::vector<std::string> rows;
};

class Boards {
 public:
  static constexpr int COUNT = 4;
  // Board 1 to 4; null for any other id.
  static const Board* get(int id);
};

}  // namespace games::hoddrim::vo
