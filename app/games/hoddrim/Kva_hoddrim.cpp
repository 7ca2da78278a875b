/*
 * Connects the board race to the framework's game life cycle. init takes the book from the launch
 * data, startGame opens the cover scene, and dropSingletons ends the shared state so that the next
 * launch begins with fresh objects.
 */
#include "games/hoddrim/Kva_hoddrim.h"

#include <cstdio>

#include "framework/manager/GameController.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/manager/MovieManager.h"
#include "games/hoddrim/question/QuestionLibMananger.h"
#include "games/hoddrim/scene/SceneCover.h"
#include "games/hoddrim/vo/GameVO.h"
#include "rt/assets/Library.h"

namespace games::hoddrim {

Kva_hoddrim::Kva_hoddrim() : GameMain("hdm.s_game_name") {}

const std::vector<std::string>& Kva_hoddrim::sounds() {
  static const std::vector<std::string> s = {"hdm.s_game_name", "hdm.s_chose", "hdm.s_dice", "hdm.s_turn",
                                             "hdm.s_map1",      "hdm.s_map2",  "hdm.s_map3", "hdm.s_map4",
                                             "hdm.s_run",       "hdm.s_stop",  "hdm.s_win",  "hdm.s_change_player"};
  return s;
}

void Kva_hoddrim::importSound() {
  // The libraries are loaded by the app; a missing sound is only reported.
  for (const std::string& s : sounds())
    if (!rt::assets::Library::hasSound(s)) std::fprintf(stderr, "hoddrim: no linked sound \"%s\"\n", s.c_str());
}

void Kva_hoddrim::init(const std::string& jobPath, const std::string& quePath, const rt::Value& data) {
  const rt::Value& book = data["book"];
  // The book is taken only by a first init on a live game. A repeated call, or data without a
  // book, leaves bookVO as it was, which is 1, 1, 1, 1 by default.
  if (!initialised() && !destroyed() && gameLayer && !book.isNone()) {
    auto field = [&](const char* k) { return static_cast<std::int32_t>(book[k].toInt()); };
    GameSingleton::I()->bookVO = BookVO(field("version"), field("subject"), field("grade"), field("term"));
  }
  // The base init comes last, so anything it sets going already finds the chosen book.
  GameMain::init(jobPath, quePath, data);
}

void Kva_hoddrim::startGame() {
  GameMain::startGame();
  framework::manager::GameController::I()->showScene<scene::SceneCover>();
}

void Kva_hoddrim::dropSingletons() {
  // The chosen book and the question list go with this object.
  GameSingleton::destory();
  question::QuestionLibMananger::destory();
  // Ended with the play scene already; a race torn down some other way ends here.
  manager::DiceGameManager::destory();
  manager::MovieManager::destory();
  vo::GameVO::destory();
}

}  // namespace games::hoddrim
