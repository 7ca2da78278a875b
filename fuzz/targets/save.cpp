// The save file "kelvara.txt": Base64 of JSON. The input is parsed as the file
// and, Base64-encoded, as the JSON inside it, so mutations reach the JSON reader.
#include "fuzz/FuzzInput.h"
#include "rt/codec/Base64.h"
#include "shell/com/manager/SaveLoadManager.h"

using shell::com::manager::SaveLoadManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > SaveLoadManager::MAX_FILE_BYTES) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  (void)SaveLoadManager::parse(text);
  (void)SaveLoadManager::parse(rt::codec::Base64::encode(text));
  return 0;
}
