#pragma once
// The textbook a game draws its units from; the word games read only
// grade (school year) and term (1 or 2).
#include <cstdint>

namespace games::wordkit {

class BookVO {
 public:
  BookVO(std::int32_t version = 1, std::int32_t subject = 1, std::int32_t grade = 4, std::int32_t term = 1)
      : version(version), subject(subject), grade(grade), term(term) {}

  std::int32_t version;
  std::int32_t subject;
  std::int32_t grade;
  std::int32_t term;

  bool operator==(const BookVO&) const = default;
};

}  // namespace games::wordkit
