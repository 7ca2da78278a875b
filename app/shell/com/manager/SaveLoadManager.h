#pragma once
// The save file "kelvara.txt" in private storage, read once at start-up.
// (Applying its slots and reaction times comes with the game save slots.)
#include <functional>

namespace shell::com::manager {

class SaveLoadManager {
 public:
  static constexpr const char* FILE_NAME = "kelvara.txt";
  static SaveLoadManager& I();
  // Reads the file asynchronously; rHand is called whether or not it could be read.
  void load(std::function<void()> rHand = nullptr, std::function<void()> fHand = nullptr);
};

}  // namespace shell::com::manager
