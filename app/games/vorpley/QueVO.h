#pragma once
// The question for one word: the word in lower case and the positions of its
// blanks, ascending. Positions count characters (UTF-8 code points) from 0,
// spaces included.
#include <cstddef>
#include <string>
#include <vector>

#include "rt/core/Object.h"

namespace games::vorpley {

class QueVO : public rt::Object {
 public:
  QueVO(const std::string& word, std::vector<std::size_t> emptyIndexList);

  std::string word;
  std::vector<std::size_t> emptyIndexList;
  std::size_t queCount() const { return emptyIndexList.size(); }

  // The word's characters, one text each.
  const std::vector<std::string>& characters() const { return chars_; }
  // The character that fills blank k (0 for the first), or "" past the last.
  std::string letterOf(std::size_t k) const;

  // A–Z to a–z; every other character stays as it is.
  static std::string lower(const std::string& s);
  // Splits UTF-8 text into characters; a stray byte stands for itself.
  static std::vector<std::string> split(const std::string& s);
  // A letter a blank may hide: one of a–z.
  static bool isLetter(const std::string& c) { return c.size() == 1 && c[0] >= 'a' && c[0] <= 'z'; }

 private:
  std::vector<std::string> chars_;
};

}  // namespace games::vorpley
