/*
 * Reads a text file, parses it as XML and calls one of two handlers with the outcome. A LoadXML
 * keeps no state, so callers can create it as a temporary.
 */
#include "games/hoddrim/question/LoadXML.h"

#include <memory>

#include "rt/codec/Xml.h"
#include "rt/io/Files.h"

namespace games::hoddrim::question {

LoadXML::LoadXML(const std::string& url, Result rHand, std::function<void()> fHand, rt::Value param) {
  rt::io::readText(
      rt::io::Root::Install, url,
      [rHand = std::move(rHand), fHand = std::move(fHand), param](const rt::io::TextResult& r) {
        // The document is freed when this handler ends, so rHand has to copy what it wants to
        // keep; nodes only point into it.
        auto doc = std::make_shared<pugi::xml_document>();
        if (!r.ok || !rt::codec::Xml::parse(r.text, *doc)) {
          if (fHand) fHand();
          return;
        }
        if (rHand) rHand(rt::codec::Xml::root(*doc), param);
      },
      rt::io::MAX_TEXT_BYTES);
}

rt::Value XMLUtil::attributesToObject(const pugi::xml_node& xml) {
  rt::Value o = rt::Value::map();
  for (const pugi::xml_attribute& a : xml.attributes()) o.set(a.name(), std::string(a.value()));
  return o;
}

}  // namespace games::hoddrim::question
