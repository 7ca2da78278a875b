#pragma once
// A textbook selection; no screen of this app makes one.
#include "rt/core/Value.h"

namespace shell::com::vo {

class BookVO : public rt::Object {
 public:
  BookVO(int version = 0, int subject = 0, int grade = 0, int term = 0)
      : version(version), subject(subject), grade(grade), term(term) {}
  int version, subject, grade, term;
  // The plain book object handed to games.
  rt::Value toObject() const {
    rt::Value o = rt::Value::map();
    o.set("version", version);
    o.set("subject", subject);
    o.set("grade", grade);
    o.set("term", term);
    return o;
  }
};

}  // namespace shell::com::vo
