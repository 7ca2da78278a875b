/*
 * Runs the XML and JSON codecs on literal texts and compares what their static helpers read or
 * write. XML is parsed into a pugixml document supplied by the test, then read by lookups that
 * start at its root. JSON comes back as a result that has to be checked before it is dereferenced.
 * The tests share no state, and both formats must report malformed text as a failed parse.
 */
#include <gtest/gtest.h>

#include "rt/codec/Json.h"
#include "rt/codec/Xml.h"

using rt::codec::Json;
using rt::codec::Xml;

namespace {

TEST(Xml, AttributesChildrenAndAnyRootName) {
  pugi::xml_document doc;
  std::string err;
  // One text combines a UTF-8 byte order mark, a declaration, both quote styles, escaped
  // ampersands and a non-ASCII title, so the parse has to accept them together.
  ASSERT_TRUE(
      Xml::parse("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                 "<cfg ver='3'><app name=\"K&amp;L\" url='http://x/?a=1&amp;b=2'/><debugMode>1</debugMode>"
                 "<play id=\"a\"/><other/><play id=\"b\" title=\"\xE5\xAD\xA6 it's\"/></cfg>",
                 doc, &err))
      << err;
  pugi::xml_node root = Xml::root(doc);
  EXPECT_STREQ(root.name(), "cfg");
  EXPECT_EQ(Xml::attr(root, "ver"), "3");
  EXPECT_EQ(Xml::attr(root.child("app"), "name"), "K&L");
  EXPECT_EQ(Xml::attr(root.child("app"), "url"), "http://x/?a=1&b=2");
  EXPECT_EQ(Xml::attr(root.child("app"), "missing", "dflt"), "dflt");
  EXPECT_FALSE(Xml::hasAttr(root.child("app"), "missing"));
  EXPECT_EQ(Xml::text(root.child("debugMode")), "1");
  auto plays = Xml::children(root, "play");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(Xml::attr(plays[0], "id"), "a");
  EXPECT_EQ(Xml::attr(plays[1], "title"), "\xE5\xAD\xA6 it's");
}

TEST(Xml, DtdEntitiesAreNeverExpanded) {
  // A "billion laughs" document and an external entity: both stay literal.
  const char* doc1 =
      "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<r v=\"&c;\">&x;</r>";
  pugi::xml_document doc;
  ASSERT_TRUE(Xml::parse(doc1, doc));
  // Expanded, c would be ten b, each of ten a, each of ten characters: 1000 characters from a
  // three-character reference.
  EXPECT_EQ(Xml::attr(Xml::root(doc), "v"), "&c;");
  EXPECT_EQ(Xml::text(Xml::root(doc)), "&x;");
  EXPECT_EQ(doc.first_child().type(), pugi::node_element);  // no DOCTYPE node kept
}

TEST(Xml, MalformedTextFails) {
  // In order: empty, blank, never closed, closed by the wrong tag, an unquoted attribute value,
  // and text with no element at all.
  const char* bad[] = {"", "   ", "<a>", "<a></b>", "<a x=1/>", "text only"};
  for (const char* b : bad) {
    pugi::xml_document doc;
    std::string err;
    EXPECT_FALSE(Xml::parse(b, doc, &err)) << b;
    EXPECT_FALSE(err.empty());
  }
}

TEST(Json, WritesNumbersAsAScriptEngineDoes) {
  const std::pair<Json::Value, const char*> cases[] = {
      {3.0, "3"},
      {7.5, "7.5"},
      {0.1, "0.1"},
      {-0.0, "0"},
      {1700000000123.0, "1700000000123"},
      {std::int64_t(42), "42"},
      {nullptr, "null"},
      {Json::Value::array({1.0, "a", true}), "[1,\"a\",true]"},
  };
  // Whole doubles lose their fraction, negative zero loses its sign, and a 13-digit value is
  // written out in full without an exponent.
  for (const auto& [v, want] : cases) EXPECT_EQ(Json::write(v), want);
}

TEST(Json, ParsesAndReadsMembers) {
  auto v = Json::parse(
      "\xEF\xBB\xBF{\"s\":\"\\u00e9t\\u00e9\",\"n\":2.9,\"i\":-7,\"b\":true,\"z\":null,"
      "\"a\":[\"x\",1]}");
  ASSERT_TRUE(v);
  EXPECT_EQ(Json::getString(*v, "s"), "\xC3\xA9t\xC3\xA9");
  EXPECT_DOUBLE_EQ(Json::getNumber(*v, "n"), 2.9);
  EXPECT_EQ(Json::getInt(*v, "n"), 2);  // cut toward zero
  EXPECT_EQ(Json::getInt(*v, "i"), -7);
  EXPECT_TRUE(Json::getBool(*v, "b"));
  EXPECT_TRUE((*v)["z"].is_null());
  EXPECT_EQ(Json::getString(*v, "n", "dflt"), "dflt");  // wrong type
  EXPECT_EQ(Json::getInt(*v, "missing", 9), 9);
  // The array holds an integer 1 here and a double 1.0 in the writer's table, yet both come out as
  // 1.
  EXPECT_EQ(Json::write((*v)["a"]), "[\"x\",1]");
  EXPECT_EQ(Json::write(Json::Value("\xC3\xA9")), "\"\xC3\xA9\"");  // UTF-8 kept as is
}

TEST(Json, MalformedTextFails) {
  // Besides cut-off text, the list holds a trailing comma and single-quoted keys, which a script
  // engine would take but JSON does not.
  const char* bad[] = {"", "{", "{\"a\":}", "[1,]", "nul", "{'a':1}"};
  for (const char* b : bad) EXPECT_FALSE(Json::parse(b)) << b;
}

}  // namespace
