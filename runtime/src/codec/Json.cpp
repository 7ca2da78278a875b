#include "rt/codec/Json.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace rt::codec {
namespace {

// Integral doubles become integers so that dump() writes no ".0".
Json::Value scriptNumbers(const Json::Value& v) {
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d)) return nullptr;
    if (std::trunc(d) == d && std::fabs(d) <= 9007199254740992.0) {
      if (d == 0) return 0;  // -0 is written "0" as well
      return static_cast<std::int64_t>(d);
    }
    return v;
  }
  if (v.is_object()) {
    Json::Value o = Json::Value::object();
    for (auto it = v.begin(); it != v.end(); ++it) o[it.key()] = scriptNumbers(it.value());
    return o;
  }
  if (v.is_array()) {
    Json::Value a = Json::Value::array();
    for (const auto& e : v) a.push_back(scriptNumbers(e));
    return a;
  }
  return v;
}

}  // namespace

std::optional<Json::Value> Json::parse(std::string_view text, std::string* error) {
  Value v = Value::parse(text.begin(), text.end(), nullptr, false);
  if (v.is_discarded()) {
    if (error) *error = "malformed JSON";
    return std::nullopt;
  }
  return v;
}

std::optional<Json::Value> Json::parseOverflowAsNull(std::string_view text, std::string* error) {
  std::string out;
  out.reserve(text.size());
  bool inString = false, escaped = false;
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (inString) {
      out += c;
      ++i;
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      out += c;
      ++i;
      continue;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t j = i + 1;
      while (j < text.size() && std::string_view("0123456789+-.eE").find(text[j]) != std::string_view::npos) ++j;
      std::string token(text.substr(i, j - i));
      errno = 0;
      double d = std::strtod(token.c_str(), nullptr);
      out += errno == ERANGE && std::isinf(d) ? std::string("null") : token;
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  return parse(out, error);
}

std::string Json::write(const Value& v) {
  return scriptNumbers(v).dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::string Json::getString(const Value& o, const char* key, const std::string& dflt) {
  if (!o.is_object()) return dflt;
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : dflt;
}

double Json::getNumber(const Value& o, const char* key, double dflt) {
  if (!o.is_object()) return dflt;
  auto it = o.find(key);
  return it != o.end() && it->is_number() ? it->get<double>() : dflt;
}

std::int64_t Json::getInt(const Value& o, const char* key, std::int64_t dflt) {
  if (!o.is_object()) return dflt;
  auto it = o.find(key);
  if (it == o.end() || !it->is_number()) return dflt;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  double d = it->get<double>();
  if (!std::isfinite(d) || std::fabs(d) > 9.2e18) return dflt;
  return static_cast<std::int64_t>(d);  // cut toward zero
}

bool Json::getBool(const Value& o, const char* key, bool dflt) {
  if (!o.is_object()) return dflt;
  auto it = o.find(key);
  return it != o.end() && it->is_boolean() ? it->get<bool>() : dflt;
}

}  // namespace rt::codec
