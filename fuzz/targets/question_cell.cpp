// The dice race's question cell: the unit catalogue "list/list.xml" and a
// unit's question XML. The input is read as either document.
#include "fuzz/FuzzInput.h"
#include "games/hoddrim/question/QuestionLibMananger.h"
#include "games/hoddrim/vo/QueVO.h"
#include "games/wordkit/BookVO.h"
#include "rt/codec/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = fuzz::textFile(data, size);
  if (!text) return 0;
  pugi::xml_document doc;
  if (!rt::codec::Xml::parse(*text, doc)) return 0;
  const pugi::xml_node root = rt::codec::Xml::root(doc);
  auto lib = rt::make<games::hoddrim::question::QuestionLibMananger>();
  lib->readCatalogue(root);
  for (int v = 0; v <= 2; ++v) (void)lib->termOf(games::wordkit::BookVO(v, 1, 1, 1));
  for (const pugi::xml_node& q : rt::codec::Xml::children(root, "que"))
    (void)games::hoddrim::vo::QueVO::parse(q, "list/renjiao/CN/G1/TERM1/D1DY.xml");
  return 0;
}
