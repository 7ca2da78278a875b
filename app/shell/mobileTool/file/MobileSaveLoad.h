#pragma once
// One text file in the app's private storage (or the documents folder).
// Writes go through a temporary file and a rename, so a write that dies
// midway leaves the old content whole.
#include <cstddef>
#include <functional>
#include <string>

#include "rt/io/Files.h"

namespace shell::mobileTool::file {

class MobileSaveLoad {
 public:
  using Hand = std::function<void()>;
  using TextHand = std::function<void(const std::string&)>;
  // missing: there is no file at all (not a file that cannot be read).
  using FailHand = std::function<void(bool missing)>;

  explicit MobileSaveLoad(std::string fileName, bool isMobileApp = true);

  // Replaces the content at once; a failure calls fHand.
  bool save(const std::string& data, Hand fHand = nullptr);
  // Reads on a later frame: rHand with the whole text, or fHand when the file
  // is missing, cannot be read, is no regular file or is larger than maxBytes.
  void load(TextHand rHand = nullptr, FailHand fHand = nullptr, std::size_t maxBytes = rt::io::DEFAULT_MAX_BYTES);

  const std::string& fileName() const { return fileName_; }
  // The runtime's message of the last failed write or read.
  const std::string& lastError() const { return error_; }

 private:
  std::string fileName_;
  bool isMobileApp_;
  std::string error_;
};

}  // namespace shell::mobileTool::file
