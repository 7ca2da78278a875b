/*
 * Picks a unit at random and derives its two paths. draw() turns the book into year, term and
 * unit, and the constructor builds both paths from one stem, so text and recordings cannot point
 * at different units.
 */
#include "games/wordkit/UnitDraw.h"

#include "framework/utils/MyMaths.h"

namespace games::wordkit {

using framework::utils::MyMaths;

std::string UnitDraw::folder(LibraryKind kind) {
  switch (kind) {
    case LibraryKind::Word: return "en_cn";
    case LibraryKind::Sentence: return "juzi";
    case LibraryKind::Character: return "cizu";
  }
  return "";
}

int UnitDraw::unitsPerTerm(LibraryKind kind, int year, int term) {
  // [library][year - 1][term - 1]
  static const int table[3][4][2] = {
      {{4, 4}, {4, 5}, {5, 5}, {5, 5}},
      {{4, 4}, {4, 4}, {5, 5}, {5, 5}},
      {{5, 5}, {5, 5}, {6, 6}, {6, 6}},
  };
  if (year < 1 || year > 4 || term < 1 || term > 2) return 0;
  // The enum's order is the first index: Word, year 2, term 2 reads table[0][1][1], which is 5.
  return table[static_cast<int>(kind)][year - 1][term - 1];
}

UnitDraw::UnitDraw(LibraryKind kind, int year, int unit, int term, const std::string& quePath)
    : kind(kind), year(year), unit(unit), term(term) {
  std::string stem =
      quePath + folder(kind) + "/g" + std::to_string(year) + "u" + std::to_string(unit) + "t" + std::to_string(term);
  unitFile = stem + ".txt";
  soundUrlBase = stem + "/";
}

UnitDraw UnitDraw::draw(LibraryKind kind, const BookVO& book, const std::string& quePath) {
  int grade = MyMaths::limitIn(static_cast<int>(book.grade), 3, 6);
  int year = grade - 2;
  int term = book.term;
  int n = unitsPerTerm(kind, year, term);
  // Grade 5 gives year 3; a Sentence book of term 1 then draws from 1 to 5.
  int unit = n > 0 ? static_cast<int>(MyMaths::getRandom(1, n, true)) : 0;
  return UnitDraw(kind, year, unit, term, quePath);
}

}  // namespace games::wordkit
