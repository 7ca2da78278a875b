#pragma once
// One catalogue entry.
#include <pugixml.hpp>
#include <string>

#include "rt/core/Object.h"

namespace shell::com::vo {

class PlayVO : public rt::Object {
 public:
  int type = 0;
  int id = 0;
  std::string name;
  int subject = 0;  // 0 any, 1 Chinese, 2 mathematics, 3 English
  std::string url;
  // From the attributes of a `play` element.
  void parse(const pugi::xml_node& d);
};

}  // namespace shell::com::vo
