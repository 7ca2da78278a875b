/*
 * Hands a parsing step to LoadWord as its text handler, so rHand receives documents and text that
 * fails to parse goes to fHand.
 */
#include "shell/qrm/myTools/load/LoadXML.h"

#include "rt/codec/Xml.h"

namespace shell::qrm::myTools::load {

LoadXML::LoadXML(const std::string& url, RHand rHand, FHand fHand, std::any param, const std::string& key,
                 const std::string& type, const std::string& mode) {
  // This LoadWord is a temporary; the read outlives it through the copied handlers. fHand is
  // passed twice, for a read or decipher failure and for a parse failure, and one load meets at
  // most one of them.
  LoadWord(
      url,
      [url, rHand, fHand](const std::string& text, const std::any& p) {
        Doc doc = parse(text);
        if (doc) {
          if (rHand) rHand(doc, p);
        } else if (fHand) {
          fHand(url);
        }
      },
      fHand, std::move(param), key, type, mode);
}

LoadXML::Doc LoadXML::parse(const std::string& text) {
  auto doc = std::make_shared<pugi::xml_document>();
  if (!rt::codec::Xml::parse(text, *doc)) return nullptr;
  return doc;
}

}  // namespace shell::qrm::myTools::load
