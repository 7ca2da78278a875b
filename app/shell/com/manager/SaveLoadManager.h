#pragma once
// The save file "kelvara.txt" in private storage: Base64 of the UTF-8 JSON
// {"gameData": ["type_id_slot", ...], "version": text or null, "clickData": [ms, ...]}.
// Read once at start-up; rewritten whole on every change.
#include <functional>
#include <optional>
#include <string>

#include "shell/com/manager/SaveLoadGameManager.h"

namespace shell::com::manager {

class SaveLoadManager {
 public:
  static constexpr const char* FILE_NAME = "kelvara.txt";
  // A bigger file did not come from this app; it is not read.
  static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;
  static SaveLoadManager& I();

  // Reads the file on a later frame and applies what it can; rHand is called
  // whether or not it could be read. fHand is never called.
  void load(std::function<void()> rHand = nullptr, std::function<void()> fHand = nullptr);
  // Writes the whole file from the current state, at once.
  bool save();

  // What a file's text holds; nullopt when it is not a save file at all.
  struct Content {
    std::optional<SaveLoadGameManager::Table> gameData;
    std::optional<std::vector<int>> clickData;
    std::optional<std::string> version;
  };
  static std::optional<Content> parse(const std::string& text);
  // The file's text for the current slots, samples and version.
  static std::string build();
  // False once a save file that exists could not be read: it is never replaced.
  bool writable() const { return writable_; }
  // Tests: a fresh start.
  static void reset();

 private:
  bool writable_ = true;
};

}  // namespace shell::com::manager
