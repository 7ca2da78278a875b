#pragma once
// Shares a finished game: the picture as a JPEG in the documents folder
// ("img" + ms since 1970 + ".jpg") and a text, handed to the share sheet.
// The same picture shared again reuses its file. A PC has no share sheet:
// there the picture is only saved.
#include <string>

#include "rt/display/BitmapData.h"

namespace shell::com::manager {

class ShareManager {
 public:
  static constexpr int JPEG_QUALITY = 70;
  static constexpr const char* TIPS_SAVE_FAIL = "分享图片保存失败，请稍后再试";
  static ShareManager& I();

  // The text and file use the current game of GameVO, whatever type and id say.
  // Returns the folder the picture is in, empty when it could not be saved.
  std::string share(int gameType, int gameID, int score, rt::BitmapData* picture);

  // The share text for a score (-1: a game won without a score).
  static std::string shareText(int score);
  // The developer address added to the text: an http(s) address without
  // blanks or control characters, at most 256 long; anything else adds nothing.
  static bool usableUrl(const std::string& url);

  const rt::BitmapData* lastPicture() const { return last_.get(); }
  const std::string& lastFile() const { return lastFile_; }
  static void reset();

 private:
  rt::Weak<rt::BitmapData> last_;
  std::string lastFile_;
};

}  // namespace shell::com::manager
