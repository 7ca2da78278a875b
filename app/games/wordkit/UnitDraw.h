#pragma once
// Which unit of the question library a cover reads: the library year from
// the book's grade, a random unit of its term, and the paths of that unit.
#include <string>

#include "games/wordkit/BookVO.h"

namespace games::wordkit {

enum class LibraryKind { Word, Sentence, Character };

class UnitDraw {
 public:
  // "en_cn", "juzi", "cizu".
  static std::string folder(LibraryKind kind);
  // Units of a library year (1..4) and term (1, 2); 0 for anything else.
  static int unitsPerTerm(LibraryKind kind, int year, int term);

  // The drawn unit: year = grade clamped to 3..6, minus 2; unit uniform in
  // 1..unitsPerTerm (0 when the term has no entry, so no such file exists).
  static UnitDraw draw(LibraryKind kind, const BookVO& book, const std::string& quePath);
  UnitDraw(LibraryKind kind, int year, int unit, int term, const std::string& quePath);

  LibraryKind kind;
  int year, unit, term;
  std::string unitFile;      // quePath + folder + "/gYuUtT.txt"
  std::string soundUrlBase;  // the same without ".txt", ending in "/"
};

}  // namespace games::wordkit
