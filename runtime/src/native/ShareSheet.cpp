/*
 * Records a share request by appending one JSON line to a log file under the documents folder and
 * reports whether that worked. CallLog gets a trace of each call, and another when the file cannot
 * be opened.
 */
#include "rt/native/ShareSheet.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "rt/io/Files.h"
#include "rt/native/CallLog.h"
#include "rt/time/Runtime.h"

namespace rt::native {

std::string ShareSheet::logPath() {
  const std::string& docs = io::root(io::Root::Documents);
  return (std::filesystem::path(docs.empty() ? "." : docs) / LOG_FILE).string();
}

bool ShareSheet::share(const std::string& imagePath, const std::string& title, const std::string& text) {
  CallLog::append("share.share image=" + imagePath + " title=" + title);
  nlohmann::json rec = {{"image", imagePath}, {"title", title}, {"text", text}};
  if (Runtime::exists()) rec["time"] = Runtime::current().wallClockMs();
  std::string path = logPath();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (!out) {
    CallLog::append("share.failed cannot write " + path);
    return false;
  }
  // The replace handler turns invalid UTF-8 into U+FFFD where the default one would throw.
  out << rec.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return static_cast<bool>(out);
}

}  // namespace rt::native
