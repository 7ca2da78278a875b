// The start-up configuration "c.config": Base64 of AES-CBC under the build's
// key, holding XML that sets debug mode. The input is read both as the file
// (decipher, then XML) and as the plain XML, so mutations reach the XML reader
// without forging ciphertext.
#include "fuzz/FuzzInput.h"
#include "shell/com/GameConst.h"
#include "shell/com/manager/LoadConfigManager.h"
#include "shell/qrm/myTools/load/LoadWord.h"
#include "shell/qrm/myTools/load/LoadXML.h"

using namespace shell::qrm::myTools::load;

namespace {
void readXml(const std::string& plain) {
  if (auto doc = LoadXML::parse(plain)) (void)shell::com::manager::LoadConfigManager::debugModeOf(*doc);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = fuzz::textFile(data, size);
  if (!text) return 0;
  if (auto plain = LoadWord::decipher(*text, shell::com::GameConst::PRIVATE_KET(), "aes", "cbc")) readXml(*plain);
  readXml(*text);
  return 0;
}
