/*
 * Works out a whole move on the grid at once and records it for playback. tap() collects the
 * same-colour group and says how it may be cleared; killGrids() then empties that group, lets
 * unsupported blocks fall and moves the cat, writing each change into a Move. The group is kept
 * between the two calls. find() serves both uses of connection: one colour for groups, any colour
 * for support.
 */
#include "games/nubbick/BoardModel.h"

#include <algorithm>
#include <string>

namespace games::nubbick {

namespace {
constexpr int CAT = 99;
// Leaves out row 9, so exit markers never join a group, hold up a block or carry the cat.
bool playing(int row, int col) { return row >= 0 && row <= BoardModel::BOTTOM && col >= 0 && col < BoardModel::COLS; }
}  // namespace

BoardModel::BoardModel(const MapVO& vo) : exitCol_(vo.exitCol) {
  for (int r = 0; r < ROWS && r < static_cast<int>(vo.map.size()); ++r) {
    const auto& row = vo.map[static_cast<std::size_t>(r)];
    for (int c = 0; c < COLS && c < static_cast<int>(row.size()); ++c) {
      int n = 0;
      try {
        // stoi throws on text without a leading number, and such a cell counts as empty.
        n = std::stoi(row[static_cast<std::size_t>(c)]);
      } catch (...) {
        n = 0;
      }
      if (n == CAT) {
        // The cat's start is kept apart and its cell stays empty.
        cat_ = {r, c};
      } else if (n > 0) {
        Cell& cl = at(r, c);
        // 32 gives colour 3, direction 2 and an arrow; 30 gives colour 3 without one.
        cl.color = n / 10;
        cl.direction = n % 10;
        cl.hasArrow = cl.direction != 0;
      }
    }
  }
}

const Cell& BoardModel::cell(int row, int col) const {
  // Stands in for positions outside the grid, so callers may ask about neighbours without checking
  // the edges.
  static const Cell none;
  if (row < 0 || row >= ROWS || col < 0 || col >= COLS) return none;
  return cells_[static_cast<std::size_t>(row * COLS + col)];
}

bool BoardModel::hasBlock(int row, int col) const { return cell(row, col).block(); }

// Flood fill over the four neighbours; colour 0 accepts blocks of any colour.
void BoardModel::find(int row, int col, int color, std::vector<CellPos>& out, std::vector<bool>& seen) const {
  if (!playing(row, col)) return;
  const Cell& c = cell(row, col);
  if (!c.block() || (color != 0 && c.color != color)) return;
  std::size_t i = static_cast<std::size_t>(row * COLS + col);
  if (seen[i]) return;
  // Marked before the recursion, or two neighbours would call each other without end. Only
  // accepted blocks are marked, so a scan for another colour can share the same list.
  seen[i] = true;
  out.push_back({row, col});
  find(row, col + 1, color, out, seen);
  find(row, col - 1, color, out, seen);
  find(row + 1, col, color, out, seen);
  find(row - 1, col, color, out, seen);
}

BoardModel::Tap BoardModel::tap(int row, int col) {
  // A tap on no block returns here and leaves the earlier group in place.
  if (!playing(row, col) || !hasBlock(row, col)) return Tap::None;
  group_.clear();
  std::vector<bool> seen(ROWS * COLS, false);
  find(row, col, cell(row, col).color, group_, seen);
  // On the bottom row the size does not matter, even for a single block. Elsewhere a group of two
  // gives None, though group_ still holds it.
  if (row == BOTTOM) return Tap::Question;
  return group_.size() >= 3 ? Tap::Clear : Tap::None;
}

Move BoardModel::killGrids() {
  Move m;
  m.cleared = group_;
  for (const CellPos& p : group_) at(p.row, p.col) = Cell{};
  group_.clear();
  // The blocks must settle first, since the cat's path depends on where they land.
  checkMap(m);
  checkDudu(m);
  return m;
}

void BoardModel::checkMap(Move& m) {
  // Every cluster of any colours that does not reach the bottom row falls.
  std::vector<bool> seen(ROWS * COLS, false);
  std::vector<CellPos> falling;
  for (int r = 0; r <= BOTTOM; ++r)
    for (int c = 0; c < COLS; ++c) {
      std::vector<CellPos> cluster;
      find(r, c, 0, cluster, seen);
      // An empty or already visited cell yields an empty cluster, which counts as not held but
      // adds nothing.
      bool held = std::any_of(cluster.begin(), cluster.end(), [](const CellPos& p) { return p.row == BOTTOM; });
      if (!held) falling.insert(falling.end(), cluster.begin(), cluster.end());
    }
  // The lowest first, so each column settles as a stack on what lies below it.
  std::stable_sort(falling.begin(), falling.end(), [](const CellPos& a, const CellPos& b) { return a.row > b.row; });
  for (const CellPos& p : falling) {
    int to = BOTTOM;
    // With loose blocks in rows 2 and 3 above a held one in row 7, the block in row 3 lands in row
    // 6 and the one in row 2 then lands in row 5.
    for (int r = p.row + 1; r <= BOTTOM; ++r)
      if (hasBlock(r, p.col)) {
        to = r - 1;
        break;
      }
    if (to == p.row) continue;
    at(to, p.col) = cell(p.row, p.col);
    at(p.row, p.col) = Cell{};
    m.falls.push_back({p, {to, p.col}});
  }
}

void BoardModel::checkDudu(Move& m) {
  // The cat has no cell of its own: falling blocks pass through it, and it
  // looks only below itself.
  for (;;) {
    int below = -1;
    // Looks for the nearest block under the cat. After a run there may be a gap here, so the next
    // round drops the cat again or lets it leave.
    for (int r = cat_.row + 1; r <= BOTTOM; ++r)
      if (hasBlock(r, cat_.col)) {
        below = r;
        break;
      }
    if (below < 0) {
      m.steps.push_back({CatStep::Kind::Leave, cat_});
      m.exited = true;
      // Leaving counts as passing only in the exit's column; anywhere else the cat is out without
      // having passed.
      m.passed = cat_.col == exitCol_;
      return;
    }
    if (below > cat_.row + 1) {
      // From row 2 with the nearest block in row 6, the cat comes to rest in row 5.
      cat_.row = below - 1;
      m.steps.push_back({CatStep::Kind::Drop, cat_});
    }
    Cell& under = at(below, cat_.col);
    if ((under.direction != 1 && under.direction != 2) || !under.hasArrow) return;
    // Spent before the way is checked, so a blocked cat uses up the arrow too. As every further
    // round costs an arrow, the loop must end.
    under.hasArrow = false;
    m.steps.push_back({CatStep::Kind::Arrow, {below, cat_.col}});
    int side = cat_.col + (under.direction == 1 ? -1 : 1);
    // The way is blocked by a block beside the cat (or by the grid's edge).
    if (side < 0 || side >= COLS || hasBlock(cat_.row, side)) return;
    cat_.col = side;
    m.steps.push_back({CatStep::Kind::Run, cat_});
  }
}

std::vector<CellPos> BoardModel::clearable() const {
  std::vector<CellPos> out;
  std::vector<bool> seen(ROWS * COLS, false);
  for (int r = 0; r <= BOTTOM; ++r)
    for (int c = 0; c < COLS; ++c) {
      if (!hasBlock(r, c) || seen[static_cast<std::size_t>(r * COLS + c)]) continue;
      std::vector<CellPos> g;
      find(r, c, cell(r, c).color, g, seen);
      auto low = std::find_if(g.begin(), g.end(), [](const CellPos& p) { return p.row == BOTTOM; });
      auto high = std::find_if(g.begin(), g.end(), [](const CellPos& p) { return p.row < BOTTOM; });
      // Follows the rules of tap(): a cell above the bottom row is preferred because tapping it
      // clears at once. A group of two above the bottom row gives no entry.
      if (g.size() >= 3 && high != g.end()) out.push_back(*high);
      else if (low != g.end()) out.push_back(*low);
    }
  return out;
}

std::string BoardModel::key() const {
  std::string k;
  k.reserve(cells_.size() + 2);
  // Colour 3, direction 2 with a fresh arrow gives 48 + 4 + 1 + 1 = 54, and 53 once the arrow is
  // spent, so the two positions get different keys.
  for (const Cell& c : cells_)
    k.push_back(static_cast<char>(c.color * 16 + c.direction * 2 + (c.hasArrow ? 1 : 0) + 1));
  k.push_back(static_cast<char>(cat_.row + 1));
  k.push_back(static_cast<char>(cat_.col + 1));
  return k;
}

}  // namespace games::nubbick
