#include "rt/codec/Xml.h"

namespace rt::codec {

bool Xml::parse(std::string_view text, pugi::xml_document& doc, std::string* error) {
  pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) {
    if (error) *error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
    return false;
  }
  if (!doc.document_element()) {
    if (error) *error = "no document element";
    return false;
  }
  return true;
}

std::string Xml::attr(const pugi::xml_node& n, const char* name, const std::string& dflt) {
  pugi::xml_attribute a = n.attribute(name);
  return a ? std::string(a.value()) : dflt;
}

bool Xml::hasAttr(const pugi::xml_node& n, const char* name) { return bool(n.attribute(name)); }

std::vector<pugi::xml_node> Xml::children(const pugi::xml_node& n, const char* name) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node c : n.children(name))
    if (c.type() == pugi::node_element) out.push_back(c);
  return out;
}

std::string Xml::text(const pugi::xml_node& n) {
  std::string s;
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) s += c.value();
  return s;
}

}  // namespace rt::codec
