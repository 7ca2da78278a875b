#pragma once
// One text file in the app's private storage (or the documents folder).
// Writes go through a temporary file and a rename, so a write that dies
// midway leaves the old content whole.
#include <cstddef>
#include <functional>
#include <string>

namespace shell::mobileTool::file {

class MobileSaveLoad {
 public:
  using Hand = std::function<void()>;
  using TextHand = std::function<void(const std::string&)>;

  explicit MobileSaveLoad(std::string fileName, bool isMobileApp = true);

  // Replaces the content at once; a failure calls fHand.
  bool save(const std::string& data, Hand fHand = nullptr);
  // Reads on a later frame: rHand with the whole text, or fHand when the file
  // cannot be read or is larger than maxBytes (0: no limit).
  void load(TextHand rHand = nullptr, Hand fHand = nullptr, std::size_t maxBytes = 0);

  const std::string& fileName() const { return fileName_; }
  // The runtime's message of the last failed write or read.
  const std::string& lastError() const { return error_; }

 private:
  std::string fileName_;
  bool isMobileApp_;
  std::string error_;
};

}  // namespace shell::mobileTool::file
