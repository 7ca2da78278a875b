/*
 * Chains two loads, the save file and then the encrypted game catalogue, optionally after a delay.
 * The steps are static and pass the handlers along by value, so the chain does not need the object
 * that started it. Only the catalogue's outcome decides between rHand and fHand.
 */
#include "shell/com/manager/LoadResourceManager.h"

#include "rt/time/TimerQueue.h"
#include "shell/com/GameConst.h"
#include "shell/com/manager/SaveLoadManager.h"
#include "shell/com/vo/GameVO.h"
#include "shell/qrm/myTools/load/LoadXML.h"

namespace shell::com::manager {

using qrm::myTools::load::LoadXML;

LoadResourceManager::LoadResourceManager(std::function<void()> rHand, double delay, std::function<void()> fHand) {
  // The default delay of 0.5 becomes a 500 ms timer.
  if (delay == 0) loadSave(std::move(rHand), std::move(fHand));
  else rt::setTimeout([rHand, fHand] { loadSave(rHand, fHand); }, static_cast<std::int64_t>(delay * 1000));
}

void LoadResourceManager::loadSave(std::function<void()> rHand, std::function<void()> fHand) {
  // Serves as both success and failure handler, so a missing or unreadable save does not hold up
  // the catalogue.
  auto next = [rHand, fHand] { loadCatalogue(rHand, fHand); };
  SaveLoadManager::I().load(next, next);
}

void LoadResourceManager::loadCatalogue(std::function<void()> rHand, std::function<void()> fHand) {
  std::string url = GameConst::DIR_DATA() + "data" + GameConst::FILENAME_WORD_EXTENSION;
  LoadXML(
      url,
      [rHand, fHand](const LoadXML::Doc& doc, const std::any&) {
        // A file that loads but is rejected by read() counts as a failure too.
        if (!vo::GameVO::I().read(*doc)) {
          if (fHand) fHand();
          return;
        }
        if (rHand) rHand();
      },
      [fHand](const std::string&) {
        if (fHand) fHand();
      },
      {}, GameConst::PRIVATE_KET(), "aes", "cbc");
}

}  // namespace shell::com::manager
