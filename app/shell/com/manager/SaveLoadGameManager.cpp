/*
 * Keeps each game's saved text in a two-level map and answers load() from memory alone.
 * SaveLoadManager::build() reads dict when it writes the file, so save() has to store the slot
 * before asking for the write.
 */
#include "shell/com/manager/SaveLoadGameManager.h"

#include <memory>

#include "rt/core/Singletons.h"
#include "shell/com/manager/SaveLoadManager.h"

namespace shell::com::manager {

namespace {
std::unique_ptr<SaveLoadGameManager>& slot() {
  static auto* s = new std::unique_ptr<SaveLoadGameManager>();
  return *s;
}
}  // namespace

SaveLoadGameManager& SaveLoadGameManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<SaveLoadGameManager>(new SaveLoadGameManager()); },
      &SaveLoadGameManager::reset, 0);
}

void SaveLoadGameManager::save(int gameType, int gameID, const std::string& data, Hand rHand) {
  if (!dict) dict.emplace();
  (*dict)[gameType][gameID] = data;
  // The game goes on before the write, whatever the write gives.
  if (rHand) rHand();
  SaveLoadManager::I().save();
}

void SaveLoadGameManager::load(int gameType, int gameID, DataHand rHand, DataHand fHand) const {
  // The empty iterator only gives type a value when there is no table; the !dict test below keeps
  // it from being compared.
  auto type = dict ? dict->find(gameType) : decltype(dict->find(gameType)){};
  if (!dict || type == dict->end()) {
    if (fHand) fHand(rt::Value());
    return;
  }
  auto slot = type->second.find(gameID);
  // With only slot (2, 3) stored, load(2, 5) calls rHand with no value, while load(1, 3) calls
  // fHand.
  rt::Value v = slot == type->second.end() ? rt::Value() : rt::Value(slot->second);
  if (rHand) rHand(v);
}

void SaveLoadGameManager::reset() { slot().reset(); }

}  // namespace shell::com::manager
