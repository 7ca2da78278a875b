/*
 * Holds the catalogue as a map from game type to game id to entry. read() fills it, and playVO()
 * looks up whichever game curGameType and curGameID name at that moment.
 */
#include "shell/com/vo/GameVO.h"

#include <memory>

#include "rt/codec/Xml.h"
#include "rt/core/Singletons.h"
#include "shell/com/GameConst.h"

namespace shell::com::vo {

using rt::codec::Xml;

namespace {
std::unique_ptr<GameVO>& slot() {
  static auto* s = new std::unique_ptr<GameVO>();
  return *s;
}
}  // namespace

GameVO& GameVO::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<GameVO>(new GameVO()); }, &GameVO::reset, 0);
}

void GameVO::reset() { slot().reset(); }

PlayVO* GameVO::playVO() const {
  // find() is used because operator[] would add empty entries for unknown games.
  auto t = playList.find(curGameType);
  if (t == playList.end()) return nullptr;
  auto e = t->second.find(curGameID);
  return e == t->second.end() ? nullptr : e->second.get();
}

bool GameVO::read(const pugi::xml_document& doc) {
  pugi::xml_node root = Xml::root(doc);
  pugi::xml_node app = root.child("app");
  if (!app) return false;
  appName = Xml::attr(app, "appName");
  for (pugi::xml_node play : Xml::children(root, "play")) {
    auto p = rt::make<PlayVO>();
    p->parse(play);
    // Only games of the configured type are kept; a repeated id replaces the earlier entry.
    if (p->type != GameConst::GAME_TYPE) continue;
    playList[p->type][p->id] = p;
  }
  return true;
}

}  // namespace shell::com::vo
