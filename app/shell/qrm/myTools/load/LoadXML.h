#pragma once
// A LoadWord whose text is parsed as XML; a read, decipher or parse failure
// calls fHand(url).
#include <memory>

#include <pugixml.hpp>

#include "shell/qrm/myTools/load/LoadWord.h"

namespace shell::qrm::myTools::load {

class LoadXML {
 public:
  using Doc = std::shared_ptr<pugi::xml_document>;
  using RHand = std::function<void(const Doc& xml, const std::any& param)>;
  using FHand = LoadWord::FHand;

  LoadXML(const std::string& url, RHand rHand = nullptr, FHand fHand = nullptr, std::any param = {},
          const std::string& key = "", const std::string& type = "aes", const std::string& mode = "cbc");

  // The parsed document, or null for text that is not XML.
  static Doc parse(const std::string& text);
};

}  // namespace shell::qrm::myTools::load
