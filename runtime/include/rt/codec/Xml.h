#pragma once
// XML through pugixml. Options: pugi::parse_default (CDATA, the five
// predefined entities and numeric character references, attribute
// whitespace and end-of-line normalisation). A DOCTYPE is skipped unread:
// pugixml has no DTD processing, so internal or external entities are never
// defined or expanded and an unknown "&name;" stays as literal text.
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rt::codec {

class Xml {
 public:
  // UTF-8 text, a leading byte-order mark allowed. False and error on bad XML
  // or a document without an element.
  static bool parse(std::string_view text, pugi::xml_document& doc, std::string* error = nullptr);
  // The document element, whatever its name.
  static pugi::xml_node root(const pugi::xml_document& doc) { return doc.document_element(); }
  // An attribute as text; dflt when missing.
  static std::string attr(const pugi::xml_node& n, const char* name, const std::string& dflt = "");
  static bool hasAttr(const pugi::xml_node& n, const char* name);
  // Element children with that name, in document order.
  static std::vector<pugi::xml_node> children(const pugi::xml_node& n, const char* name);
  // The node's text content (child PCDATA and CDATA joined).
  static std::string text(const pugi::xml_node& n);
};

}  // namespace rt::codec
