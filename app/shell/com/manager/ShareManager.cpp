/*
 * Writes a finished game's picture to disk once and offers it with a text to the share sheet.
 * share() encodes and stores the picture, remembers the picture and its path as a pair, then asks
 * shareText() for the message. shareText() reads the current game from GameVO and adds the
 * developer address only if usableUrl() accepts it. The remembered pair changes only after a
 * successful write, so a failure leaves the earlier one in place.
 */
#include "shell/com/manager/ShareManager.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "rt/codec/Jpeg.h"
#include "rt/core/Singletons.h"
#include "rt/io/Files.h"
#include "rt/native/ShareSheet.h"
#include "rt/time/Runtime.h"
#include "shell/com/GameConst.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/com/util/LangUtil.h"
#include "shell/com/vo/GameVO.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"

namespace shell::com::manager {

using mobileTool::vo::AppVO;
using util::LangUtil;

namespace {
std::unique_ptr<ShareManager>& slot() {
  // The holder is allocated and never deleted, so no static destructor ends the manager at program
  // exit; reset() does that.
  static auto* s = new std::unique_ptr<ShareManager>();
  return *s;
}
}  // namespace

ShareManager& ShareManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<ShareManager>(new ShareManager()); }, &ShareManager::reset, 0);
}

namespace {
// Invisible characters that can disguise an address: Unicode format characters
// (bidirectional marks and overrides, zero-width ones) and C1 controls.
bool invisible(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0xAD || (c >= 0x600 && c <= 0x605) || c == 0x61C || c == 0x6DD ||
         c == 0x70F || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// The code points of UTF-8 text; false for bytes that are no UTF-8.
bool codePoints(const std::string& s, std::vector<char32_t>& out) {
  for (std::size_t i = 0; i < s.size();) {
    unsigned char b = s[i];
    // n is the number of continuation bytes the lead byte announces, -1 for a byte that cannot
    // lead. For C3 A9, n is 1, the mask 0x3F >> 1 keeps 3 from C3, and 3 << 6 | 0x29 gives U+00E9.
    int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text is refused here, before the loop below could read
    // past it.
    if (n < 0 || i + std::size_t(n) >= s.size()) return false;
    char32_t c = n == 0 ? b : b & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
      unsigned char t = s[i + k];
      if ((t >> 6) != 2) return false;
      c = c << 6 | (t & 0x3F);
    }
    out.push_back(c);
    i += std::size_t(n) + 1;
  }
  return true;
}
}  // namespace

bool ShareManager::usableUrl(const std::string& url) {
  if (url.size() > 256) return false;
  std::size_t at = url.rfind("https://", 0) == 0 ? 8 : url.rfind("http://", 0) == 0 ? 7 : 0;
  if (!at) return false;
  // A host name (or [address]) with an optional port, before any path.
  std::size_t end = url.find_first_of("/?#", at);
  std::string host = url.substr(at, end == std::string::npos ? std::string::npos : end - at);
  // A leading colon would be a port without a host. The character list has no '@' or '%', so user
  // names and escapes before the path are refused too.
  if (host.empty() || host[0] == ':' ||
      host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") !=
          std::string::npos)
    return false;
  std::vector<char32_t> cps;
  if (!codePoints(url, cps)) return false;
  for (char32_t c : cps)
    if (c <= 0x20 || c == 0x7F || invisible(c)) return false;
  return true;
}

std::string ShareManager::shareText(int score) {
  vo::PlayVO* play = vo::GameVO::I().playVO();
  std::string name = play ? play->name : "";
  std::string text = score == -1 ? LangUtil::getString(LangUtil::SHARE2, {GameConst::APP_NAME, name})
                                 : LangUtil::getString(LangUtil::SHARE, {GameConst::APP_NAME, name, score});
  const std::string& url = DataEyeManager::I().itunesDeveloperUrl;
  if (url != "null" && usableUrl(url)) text += " " + url;
  return text;
}

std::string ShareManager::share(int, int, int score, rt::BitmapData* picture) {
  if (!picture) return "";
  // Pictures are compared by identity, not by pixels: the same object shared again keeps its file,
  // even with another score in the text.
  if (picture != last_.get() || lastFile_.empty()) {
    std::string name = "img" + std::to_string(rt::Runtime::current().wallClockMs()) + ".jpg";
    std::vector<std::uint8_t> jpeg = rt::codec::Jpeg::encode(*picture, JPEG_QUALITY);
    std::string error = jpeg.empty() ? "JPEG encoding failed" : "";
    auto path = rt::io::resolve(rt::io::Root::Documents, name);
    if (!path && error.empty()) error = "no documents folder";
    // An error found so far skips the write. A missing path also sets an error, so path is known
    // to hold a value once this block is passed.
    if (!error.empty() || !rt::io::writeBytes(rt::io::Root::Documents, name, jpeg, &error)) {
      // Nothing is shared without its picture; the next tap tries again.
      qrm::myTools::debug::DebugText::I().print(error);
      return "";
    }
    last_ = picture;
    lastFile_ = *path;
  }
  if (!AppVO::IS_PC()) rt::native::ShareSheet::share(lastFile_, GameConst::APP_NAME, shareText(score));
  return std::filesystem::path(lastFile_).parent_path().string();
}

void ShareManager::reset() { slot().reset(); }

}  // namespace shell::com::manager
