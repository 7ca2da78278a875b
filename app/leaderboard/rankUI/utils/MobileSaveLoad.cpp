/*
 * Passes one text to the storage layer and hands a read result to whichever callback fits; either
 * callback may be empty.
 */
#include "leaderboard/rankUI/utils/MobileSaveLoad.h"

#include "rt/io/Files.h"

namespace leaderboard::rankUI::utils {

void MobileSaveLoad::save(const std::string& data, std::function<void()> fHand) {
  // Only a failed write is reported, and fHand then runs before save() returns.
  if (!rt::io::writeTextAtomic(rt::io::Root::Storage, file_, data) && fHand) fHand();
}

void MobileSaveLoad::load(std::function<void(const std::string&)> rHand, std::function<void()> fHand) {
  rt::io::readText(
      rt::io::Root::Storage, file_,
      [rHand, fHand](const rt::io::TextResult& r) {
        if (r.ok) {
          if (rHand) rHand(r.text);
        } else if (fHand) {
          fHand();
        }
      },
      rt::io::MAX_TEXT_BYTES);
}

}  // namespace leaderboard::rankUI::utils
