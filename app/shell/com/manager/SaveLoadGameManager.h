#pragma once
// The games' save slots in memory: game type -> game id -> slot text. Every
// answer comes before the call returns; a save rewrites the save file.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "rt/core/Value.h"

namespace shell::com::manager {

class SaveLoadGameManager {
 public:
  using Table = std::map<int, std::map<int, std::string>>;
  using Hand = std::function<void()>;
  // Gets the slot text, or no value when there is none.
  using DataHand = std::function<void(const rt::Value&)>;

  static SaveLoadGameManager& I();

  // None until the first slot is stored, by a save or by reading the file.
  std::optional<Table> dict;

  // Stores the slot, calls rHand, then rewrites the save file.
  void save(int gameType, int gameID, const std::string& data, Hand rHand = nullptr);
  // No table, or none for the type: fHand(no value); else rHand(text or no value).
  void load(int gameType, int gameID, DataHand rHand = nullptr, DataHand fHand = nullptr) const;

  // Tests: no slots.
  static void reset();
};

}  // namespace shell::com::manager
