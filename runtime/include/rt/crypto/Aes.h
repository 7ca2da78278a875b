#pragma once
// AES-CBC under a key text, Base64 on the outside. Fixed once (docs/ciphers.md):
//   key     the UTF-8 bytes of the key text, exactly 16, 24 or 32 bytes
//           (AES-128, -192, -256); any other length is an error;
//   IV      16 random bytes at encipher, sent as the first 16 bytes of the data;
//   padding PKCS#7;
//   text    Base64( IV || AES-CBC(key, IV, PKCS#7(plain)) ), standard alphabet, padded.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::crypto {

class Aes {
 public:
  using Iv = std::array<std::uint8_t, 16>;

  // nullopt and error on bad Base64, bad length, wrong key or wrong padding.
  static std::optional<std::string> decipherBase64(std::string_view base64, std::string_view keyText,
                                                   std::string* error = nullptr);
  // A fresh random IV each call.
  static std::optional<std::string> encipherBase64(std::string_view plain, std::string_view keyText,
                                                   std::string* error = nullptr);
  // With a given IV, for tests and reproducible files.
  static std::optional<std::string> encipherBase64(std::string_view plain, std::string_view keyText, const Iv& iv,
                                                   std::string* error = nullptr);

  // Raw CBC without padding (length a multiple of 16), for known-answer checks.
  static std::optional<std::vector<std::uint8_t>> cbcEncryptRaw(const std::vector<std::uint8_t>& data,
                                                                std::string_view key, const Iv& iv);
};

}  // namespace rt::crypto
