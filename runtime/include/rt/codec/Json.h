#pragma once
// JSON through nlohmann-json, without exceptions at the edges.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rt::codec {

class Json {
 public:
  using Value = nlohmann::json;

  // nullopt and error on malformed text (a leading byte-order mark is allowed).
  static std::optional<Value> parse(std::string_view text, std::string* error = nullptr);
  // As parse, but a number too large for a double (1e400) reads as null
  // instead of failing the whole text, so its neighbours can still be used.
  static std::optional<Value> parseOverflowAsNull(std::string_view text, std::string* error = nullptr);

  // Compact text, numbers written as a script engine would: integral doubles
  // within +-2^53 without ".0" (3.0 -> "3"), others in shortest round-trip form
  // ("7.5"), NaN and infinities as null; invalid UTF-8 replaced with U+FFFD.
  static std::string write(const Value& v);

  // Member lookups on an object; dflt when missing or of another type.
  static std::string getString(const Value& obj, const char* key, const std::string& dflt = "");
  static double getNumber(const Value& obj, const char* key, double dflt = 0);
  static std::int64_t getInt(const Value& obj, const char* key, std::int64_t dflt = 0);
  static bool getBool(const Value& obj, const char* key, bool dflt = false);
};

}  // namespace rt::codec
