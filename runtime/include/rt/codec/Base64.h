#pragma once
// Base64, standard alphabet (RFC 4648 section 4), padded.
// Decoding is strict: only the alphabet and '=' padding at the very end;
// spaces, tabs, CR and LF anywhere are skipped; the length (without them)
// must be a multiple of 4 and the unused bits of the last group must be 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::codec {

class Base64 {
 public:
  static std::string encode(const std::uint8_t* data, std::size_t size);
  static std::string encode(const std::vector<std::uint8_t>& bytes);
  static std::string encode(std::string_view bytes);

  // nullopt on any character outside the alphabet, bad padding or length.
  static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
  static std::optional<std::string> decodeToString(std::string_view text);
};

}  // namespace rt::codec
