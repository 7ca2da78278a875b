#pragma once
// DES-CBC under a key text, Base64 on the outside. Fixed once (docs/ciphers.md):
//   key     the first 8 bytes of the UTF-8 key text, zero-padded when shorter
//           (parity bits ignored); an empty key text is an error;
//   IV      the same 8 key bytes;
//   padding PKCS#7;
//   text    Base64( DES-CBC(key, IV = key, PKCS#7(plain)) ), standard alphabet, padded.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt::crypto {

class Des {
 public:
  using Block = std::array<std::uint8_t, 8>;

  static std::optional<std::string> encipherBase64(std::string_view plain, std::string_view keyText,
                                                   std::string* error = nullptr);
  // nullopt and error on bad Base64, bad length, wrong key or wrong padding.
  static std::optional<std::string> decipherBase64(std::string_view base64, std::string_view keyText,
                                                   std::string* error = nullptr);

  // The 8 key bytes a key text gives.
  static Block keyBytes(std::string_view keyText);
  // One block, for known-answer checks.
  static Block encryptBlock(const Block& key, const Block& in);
};

}  // namespace rt::crypto
