#pragma once
// Reads the save file, then the game catalogue, and calls rHand once the
// catalogue is stored; fHand when the catalogue cannot be read.
#include <functional>

namespace shell::com::manager {

class LoadResourceManager {
 public:
  // delay in seconds: 0 at once, else after delay x 1000 ms.
  LoadResourceManager(std::function<void()> rHand, double delay = 0.5, std::function<void()> fHand = nullptr);

 private:
  static void loadSave(std::function<void()> rHand, std::function<void()> fHand);
  static void loadCatalogue(std::function<void()> rHand, std::function<void()> fHand);
};

}  // namespace shell::com::manager
