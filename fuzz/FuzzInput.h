#pragma once
// libFuzzer's bytes in the form the app reads them: a text file as rt::io hands
// it over (size-capped, leading byte-order mark dropped) or raw bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rt/io/Files.h"

namespace fuzz {

inline std::vector<std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) {
  return std::vector<std::uint8_t>(data, data + size);
}

// Nothing for a file the reader refuses for its size.
inline std::optional<std::string> textFile(const std::uint8_t* data, std::size_t size,
                                           std::size_t maxBytes = rt::io::MAX_TEXT_BYTES) {
  if (size > maxBytes) return std::nullopt;
  return rt::io::stripBom(std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzz
