/*
 * Splits a puzzle's rows into a grid and collects a message for each broken rule, so one call can
 * report several faults. Shape comes first, because the later steps index the grid as a full
 * rectangle. Filled lines across and down are then matched with the idiom list, and the number of
 * lines through each cell decides which characters are stray or shared. A flood fill at the end
 * tests that the grid is one piece.
 */
#pragma once
// The rules of an idiom grid puzzle, checked from its rows and its idiom list
// alone: what the authoring tool promises, checked again without it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "games/quillop/utils/Chars.h"
#include "games/quillop/vo/Puzzles.h"

namespace qlptest {

// The bounds are the last ids of each size: 14 gives 4, 15 gives 5, 38 gives 6, and 39 or more
// gives 7.
inline int idiomsFor(int id) { return id <= 14 ? 4 : id <= 26 ? 5 : id <= 38 ? 6 : 7; }

// Every fault of one puzzle; empty when it keeps every rule.
inline std::vector<std::string> puzzleFaults(int id, const games::quillop::vo::Puzzle& p) {
  using games::quillop::utils::Chars;
  std::vector<std::string> out;
  auto fault = [&](const std::string& s) { out.push_back(std::to_string(id) + ": " + s); };
  std::vector<std::vector<std::string>> g;
  for (const std::string& row : p.rows) g.push_back(Chars::split(row));
  int rows = static_cast<int>(g.size());
  if (rows < 4 || rows > 8) fault(std::to_string(rows) + " rows");
  // g[0] below needs a row; a puzzle without one leaves here with its "0 rows" fault.
  if (g.empty()) return out;
  int cols = static_cast<int>(g[0].size());
  // The checks below read g[r][c] up to the first row's width, so a shorter row would be read past
  // its end.
  for (auto& r : g)
    if (static_cast<int>(r.size()) != cols) return fault("rows of unequal length"), out;
  if (cols < 4 || cols > 10) fault(std::to_string(cols) + " cells a row");
  // Positions off the grid count as empty, so the flood fill can ask about neighbours beyond the
  // edge. A wrong character such as a letter still counts as filled.
  auto filled = [&](int r, int c) {
    return r >= 0 && c >= 0 && r < rows && c < cols && g[r][c] != games::quillop::vo::EMPTY_CELL;
  };
  for (auto& r : g)
    for (auto& ch : r) {
      // One Chinese character (U+4E00 to U+9FFF, three bytes) or the empty mark.
      bool cjk =
          ch.size() == 3 && (static_cast<unsigned char>(ch[0]) & 0xF0) == 0xE0 && ch >= "一" && ch <= "\xE9\xBF\xBF";
      if (!cjk && ch != games::quillop::vo::EMPTY_CELL) fault("a cell that is no character: " + ch);
    }
  bool firstRow = false, firstCol = false;
  for (int c = 0; c < cols; ++c) firstRow |= filled(0, c);
  for (int r = 0; r < rows; ++r) firstCol |= filled(r, 0);
  if (!firstRow) fault("first row empty");
  if (!firstCol) fault("first column empty");

  // Maximal runs of two or more filled cells, across and down.
  std::vector<std::string> runs;
  // Lines through each cell: 0 for a stray, 1 inside one idiom, 2 at a crossing. Each direction
  // adds at most one.
  std::map<std::pair<int, int>, int> cover;
  for (int dir = 0; dir < 2; ++dir) {
    int outer = dir ? cols : rows, inner = dir ? rows : cols;
    for (int a = 0; a < outer; ++a) {
      for (int b = 0; b < inner;) {
        auto at = [&](int k) { return dir ? std::pair{k, a} : std::pair{a, k}; };
        if (!filled(at(b).first, at(b).second)) {
          ++b;
          continue;
        }
        int s = b;
        std::string text;
        while (b < inner && filled(at(b).first, at(b).second)) text += g[at(b).first][at(b).second], ++b;
        // A lone cell is no line in this direction; b is already past it, so the loop still
        // advances.
        if (b - s < 2) continue;
        runs.push_back(text);
        for (int k = s; k < b; ++k) ++cover[at(k)];
      }
    }
  }
  int n = idiomsFor(id);
  std::set<std::string> listed(p.words.begin(), p.words.end());
  if (static_cast<int>(p.words.size()) != n)
    fault(std::to_string(p.words.size()) + " idioms, " + std::to_string(n) + " wanted");
  if (listed.size() != p.words.size()) fault("an idiom listed twice");
  for (auto& w : p.words) {
    if (Chars::split(w).size() != 4) fault("not four characters: " + w);
    // A count of 0 means the idiom is missing, 2 that the grid holds it twice.
    if (std::count(runs.begin(), runs.end(), w) != 1) fault(w + " is not one line of the grid");
  }
  for (auto& r : runs)
    if (!listed.count(r)) fault("a line that is no listed idiom: " + r);
  int cells = 0, shared = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      if (!filled(r, c)) continue;
      ++cells;
      int k = cover[{r, c}];
      if (k == 0) fault("a character outside every idiom at " + std::to_string(r) + "," + std::to_string(c));
      shared += k == 2;
    }
  // n idioms joined without a loop cross n - 1 times, leaving 4n - (n - 1) = 3n + 1 cells: for n =
  // 4, 13 cells with 3 shared.
  if (cells != 3 * n + 1) fault(std::to_string(cells) + " characters, " + std::to_string(3 * n + 1) + " wanted");
  if (shared != n - 1) fault(std::to_string(shared) + " shared cells, " + std::to_string(n - 1) + " wanted");
  // One cross-word: every character reached from the first.
  std::set<std::pair<int, int>> seen;
  std::vector<std::pair<int, int>> todo;
  for (int r = 0; r < rows && todo.empty(); ++r)
    for (int c = 0; c < cols && todo.empty(); ++c)
      if (filled(r, c)) todo.push_back({r, c});
  while (!todo.empty()) {
    auto [r, c] = todo.back();
    todo.pop_back();
    // The insert fails for a cell already seen, which ends the walk although neighbours keep
    // pushing each other.
    if (!filled(r, c) || !seen.insert({r, c}).second) continue;
    todo.insert(todo.end(), {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}});
  }
  if (static_cast<int>(seen.size()) != cells) fault("not one connected grid");
  return out;
}

// Counts cells of the grid, not the idiom list, so a character shared at a crossing counts once.
inline bool hasRepeats(const games::quillop::vo::Puzzle& p) {
  std::multiset<std::string> all;
  for (auto& row : p.rows)
    for (auto& ch : games::quillop::utils::Chars::split(row))
      if (ch != games::quillop::vo::EMPTY_CELL) all.insert(ch);
  for (auto& ch : all)
    if (all.count(ch) > 1) return true;
  return false;
}

}  // namespace qlptest
