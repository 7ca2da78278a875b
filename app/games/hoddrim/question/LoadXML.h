#pragma once
// Reads an XML file of the installation folder: rHand(xml, param) with the
// parsed document, or fHand() when the file cannot be read, is larger than a
// text file may be (rt::io::MAX_TEXT_BYTES) or is not XML.
#include <functional>
#include <string>

#include <pugixml.hpp>

#include "rt/core/Value.h"

namespace games::hoddrim::question {

class LoadXML {
 public:
  using Result = std::function<void(const pugi::xml_node& xml, const rt::Value& param)>;
  LoadXML(const std::string& url, Result rHand, std::function<void()> fHand, rt::Value param = rt::Value());
};

class XMLUtil {
 public:
  // Each attribute name of the element mapped to its text.
  static rt::Value attributesToObject(const pugi::xml_node& xml);
};

}  // namespace games::hoddrim::question
