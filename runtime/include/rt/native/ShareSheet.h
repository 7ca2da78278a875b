#pragma once
// The system share sheet. Each share appends one JSON line
// {"image":...,"title":...,"text":...,"time":<ms since 1970>} to
// shares.log in the documents folder.
#include <string>

namespace rt::native {

class ShareSheet {
 public:
  static constexpr const char* LOG_FILE = "shares.log";
  // False when the record could not be written.
  static bool share(const std::string& imagePath, const std::string& title, const std::string& text);
  // The full path of the record file.
  static std::string logPath();
};

}  // namespace rt::native
