/*
 * Supplies the scene with pooled actors and with the words of each question. The list's order
 * decides which word is asked, and chance decides only the wrong choices beside it.
 */
#include "games/mizzard/GameSingleton.h"

#include <algorithm>

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/MyMaths.h"
#include "games/mizzard/Config.h"
#include "games/mizzard/Insecticide.h"
#include "games/mizzard/Mosquito.h"

namespace games::mizzard {

using framework::utils::MyMaths;
using wordkit::word::WordVO;

GameSingleton::GameSingleton() : wordkit::WordState(config().defaultBook) {}

rt::Ref<Mosquito> GameSingleton::getMosquito() { return framework::utils::GameObjectPool::getObject<Mosquito>(); }

rt::Ref<Insecticide> GameSingleton::getInsecticide() {
  return framework::utils::GameObjectPool::getObject<Insecticide>();
}

std::vector<rt::Ref<WordVO>> GameSingleton::getQues(int level) const {
  std::vector<rt::Ref<WordVO>> out;
  if (level < 1 || static_cast<std::size_t>(level) > wordList.size()) return out;
  // Level 1 takes wordList[0]. The answer must stay at the front, because the scene reads it from
  // there before it shuffles.
  out.push_back(wordList[static_cast<std::size_t>(level) - 1]);
  // Each pick is uniform over the records not taken yet, which is what drawing
  // from the whole list until a new one turns up gives, without ever looping.
  std::vector<rt::Ref<WordVO>> rest;
  // A record listed twice enters rest once, and the answer not at all, so no two choices share a
  // record.
  for (const auto& w : wordList)
    if (std::find(out.begin(), out.end(), w) == out.end() && std::find(rest.begin(), rest.end(), w) == rest.end())
      rest.push_back(w);
  while (out.size() < static_cast<std::size_t>(mosquitoCount) && !rest.empty()) {
    // The loop has checked that rest is not empty, so size() - 1 cannot wrap round.
    auto i = static_cast<std::size_t>(MyMaths::getRandom(0, static_cast<double>(rest.size() - 1), true));
    out.push_back(rest[i]);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return out;
}

int GameSingleton::questionCount() const {
  // A list of 25 words gives 10 questions, one of 7 gives 7.
  return static_cast<int>(std::min<std::size_t>(maxQuestions, wordList.size()));
}

}  // namespace games::mizzard
