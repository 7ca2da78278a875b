/*
 * Copies a catalogue element's attributes into the entry, with numbers read by toInt(), so
 * malformed ones become 0.
 */
#include "shell/com/vo/PlayVO.h"

#include "rt/codec/Xml.h"
#include "shell/com/util/Num.h"

namespace shell::com::vo {

using rt::codec::Xml;

void PlayVO::parse(const pugi::xml_node& d) {
  type = util::toInt(Xml::attr(d, "gameType"));
  id = util::toInt(Xml::attr(d, "gameID"));
  name = Xml::attr(d, "gameName");
  // Without the attribute, subject keeps the value it had.
  if (Xml::hasAttr(d, "subject")) subject = util::toInt(Xml::attr(d, "subject"));
  url = Xml::attr(d, "gameUrl");
}

}  // namespace shell::com::vo
