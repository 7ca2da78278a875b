#pragma once
// Turns the text of a unit file into records, one reader per library.
// The byte-order mark is dropped when the file is decoded, before this.
#include <string>
#include <vector>

#include "games/wordkit/character/WordVO.h"
#include "games/wordkit/sentence/WordVO.h"
#include "games/wordkit/word/WordVO.h"

namespace games::wordkit {

class UnitReader {
 public:
  using Group = std::vector<rt::Ref<character::WordVO>>;

  static constexpr std::size_t MAX_GROUP = 4;  // pigs that fit on one level

  // Every non-empty line in file order, after trimming the whole text.
  static std::vector<rt::Ref<word::WordVO>> readWords(const std::string& text, const std::string& soundUrlBase);
  // Every non-empty line in file order; the text is not trimmed first.
  static std::vector<rt::Ref<sentence::WordVO>> readSentences(const std::string& text, const std::string& soundUrlBase);
  // Groups end at a line end followed by an empty line; a group keeps the
  // records of its "[$]" parts in file order; groups without records are left out.
  static std::vector<Group> readCharacters(const std::string& text, const std::string& soundUrlBase);
  // The groups that a level can play: one to MAX_GROUP records.
  static std::vector<Group> validGroups(const std::vector<Group>& groups);
};

}  // namespace games::wordkit
