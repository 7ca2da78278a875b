// The game catalogue "data/data.word": Base64 of AES-CBC under the build's key,
// holding the catalogue XML. Read both as the file and as the plain XML (see
// config.cpp), into a fresh catalogue record each time.
#include "fuzz/FuzzInput.h"
#include "shell/com/GameConst.h"
#include "shell/com/vo/GameVO.h"
#include "shell/qrm/myTools/load/LoadWord.h"
#include "shell/qrm/myTools/load/LoadXML.h"

using namespace shell::qrm::myTools::load;

namespace {
void readXml(const std::string& plain) {
  auto doc = LoadXML::parse(plain);
  if (!doc) return;
  shell::com::vo::GameVO catalogue;
  if (catalogue.read(*doc)) (void)catalogue.playVO();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = fuzz::textFile(data, size);
  if (!text) return 0;
  if (auto plain = LoadWord::decipher(*text, shell::com::GameConst::PRIVATE_KET(), "aes", "cbc")) readXml(*plain);
  readXml(*text);
  return 0;
}
