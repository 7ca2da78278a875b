#pragma once
// PKCS#7 padding: 1..blockSize bytes, each holding the pad length.
#include <cstdint>
#include <vector>

namespace rt::crypto {

class Pkcs7 {
 public:
  static std::vector<std::uint8_t> pad(const std::uint8_t* data, std::size_t size, std::size_t blockSize);
  // False (and bytes untouched) when the length or the padding is wrong.
  static bool unpad(std::vector<std::uint8_t>& bytes, std::size_t blockSize);
};

}  // namespace rt::crypto
