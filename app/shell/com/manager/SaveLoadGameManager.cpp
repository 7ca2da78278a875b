#include "shell/com/manager/SaveLoadGameManager.h"

#include "shell/com/manager/SaveLoadManager.h"

namespace shell::com::manager {

SaveLoadGameManager& SaveLoadGameManager::I() {
  static SaveLoadGameManager s;
  return s;
}

void SaveLoadGameManager::save(int gameType, int gameID, const std::string& data, Hand rHand) {
  if (!dict) dict.emplace();
  (*dict)[gameType][gameID] = data;
  // The game goes on before the write, whatever the write gives.
  if (rHand) rHand();
  SaveLoadManager::I().save();
}

void SaveLoadGameManager::load(int gameType, int gameID, DataHand rHand, DataHand fHand) const {
  auto type = dict ? dict->find(gameType) : decltype(dict->find(gameType)){};
  if (!dict || type == dict->end()) {
    if (fHand) fHand(rt::Value());
    return;
  }
  auto slot = type->second.find(gameID);
  rt::Value v = slot == type->second.end() ? rt::Value() : rt::Value(slot->second);
  if (rHand) rHand(v);
}

void SaveLoadGameManager::reset() { I().dict.reset(); }

}  // namespace shell::com::manager
