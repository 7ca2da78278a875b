// The online parameters file (--params FILE): a JSON object of key -> string or number.
#include "fuzz/FuzzInput.h"
#include "rt/native/Analytics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = fuzz::textFile(data, size);
  if (!text) return 0;
  auto service = rt::make<rt::native::Analytics>();
  std::string error;
  (void)service->setParamsJson(*text, &error);
  return 0;
}
