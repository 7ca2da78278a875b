/*
 * Fills numbered placeholders with one pass over the text per value; a placeholder without a value
 * stays as it is.
 */
#include "shell/com/util/LangUtil.h"

namespace shell::com::util {

std::string LangUtil::getString(const std::string& text, const std::vector<rt::Value>& values) {
  std::string out = text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string holder(1, '{');
    holder += std::to_string(i);
    holder += '}';
    std::string with = values[i].isNone() ? "" : values[i].toText();
    std::string next;
    std::size_t pos = 0, at;
    // Searching goes on behind each match in the old text, so a value containing its own
    // placeholder cannot loop forever.
    while ((at = out.find(holder, pos)) != std::string::npos) {
      next.append(out, pos, at - pos);
      next.append(with);
      pos = at + holder.size();
    }
    next.append(out, pos, std::string::npos);
    out = std::move(next);
  }
  return out;
}

}  // namespace shell::com::util
