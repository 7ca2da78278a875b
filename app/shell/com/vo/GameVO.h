#pragma once
// The game catalogue and the current and last game.
#include <map>
#include <pugixml.hpp>
#include <string>

#include "shell/com/vo/BookVO.h"
#include "shell/com/vo/PlayVO.h"

namespace shell::com::vo {

class GameVO {
 public:
  static GameVO& I();
  std::string appName;
  int curGameType = 2;
  int curGameID = 0;
  int lastGameType = 1;
  int lastGameID = 1;
  rt::Ref<BookVO> bookVO;
  std::string version;
  std::map<int, std::map<int, rt::Ref<PlayVO>>> playList;

  // The entry of (curGameType, curGameID), or null.
  PlayVO* playVO() const;
  // Stores the catalogue document; false (nothing stored) without an `app` element.
  bool read(const pugi::xml_document& doc);
  // Tests: an empty record.
  static void reset();
};

}  // namespace shell::com::vo
