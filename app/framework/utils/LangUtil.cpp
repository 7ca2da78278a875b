/*
 * Fills numbered placeholders in a text, one pass per value: "{0}+{1}" with 2 and 3 becomes "2+3".
 * A placeholder whose index has no value stays as written.
 */
#include "framework/utils/LangUtil.h"

namespace framework::utils {

std::string LangUtil::getString(const std::string& text, const rt::Value& values) {
  if (values.isNone()) return text;
  rt::ValueList list = values.isList() ? values.asList() : rt::ValueList{values};
  std::string out = text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string token(1, '{');
    token += std::to_string(i);
    token += '}';
    std::string with = list[i].isNone() ? std::string() : list[i].toText();
    // Literal replacement, left to right, never re-reading inserted text.
    std::string next;
    std::size_t pos = 0;
    // The search runs over out while the result grows in next, and pos skips the whole token each
    // time.
    for (std::size_t f; (f = out.find(token, pos)) != std::string::npos; pos = f + token.size()) {
      next.append(out, pos, f - pos);
      next.append(with);
    }
    next.append(out, pos, std::string::npos);
    out = next;
  }
  return out;
}

}  // namespace framework::utils
