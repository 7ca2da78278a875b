#pragma once
// One UTF-8 text file in the app's private storage: read asynchronously
// (callbacks on a later frame), written at once through a temporary file and
// a rename, so a write never leaves half a file.
#include <functional>
#include <string>

namespace leaderboard::rankUI::utils {

class MobileSaveLoad {
 public:
  explicit MobileSaveLoad(std::string fileName) : file_(std::move(fileName)) {}
  void save(const std::string& data, std::function<void()> fHand = nullptr);
  void load(std::function<void(const std::string&)> rHand = nullptr, std::function<void()> fHand = nullptr);
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

}  // namespace leaderboard::rankUI::utils
