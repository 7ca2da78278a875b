/*
 * Loads an AES-CBC encrypted XML configuration through LoadXML and stores its debug flag before
 * running the callback. The handlers capture only the callback, so the load does not depend on
 * this object staying alive.
 */
#include "shell/com/manager/LoadConfigManager.h"

#include "rt/codec/Xml.h"
#include "shell/com/GameConst.h"
#include "shell/com/util/Num.h"
#include "shell/qrm/myTools/load/LoadXML.h"

namespace shell::com::manager {

using qrm::myTools::load::LoadXML;

LoadConfigManager::LoadConfigManager(std::function<void()> callback) {
  LoadXML(
      GameConst::DIR_ROOT() + "c.config",
      [callback](const LoadXML::Doc& doc, const std::any&) {
        GameConst::DEBUG_MODE = debugModeOf(*doc);
        if (callback) callback();
      },
      [callback](const std::string&) {
        // On failure DEBUG_MODE keeps the value it had.
        if (callback) callback();
      },
      {}, GameConst::PRIVATE_KET(), "aes", "cbc");
}

bool LoadConfigManager::debugModeOf(const pugi::xml_document& doc) {
  pugi::xml_node d = rt::codec::Xml::root(doc).child("debugMode");
  if (!d) return false;
  // A value of "1" turns debug mode on, "0" leaves it off.
  return util::toInt(rt::codec::Xml::attr(d, "value")) != 0;
}

}  // namespace shell::com::manager
