#pragma once
// The spelling machine's play: the words one after another, each spelled in
// tiles with blanks that the child fills from the scrolling letter columns,
// left to right; the machine speaks each finished word and scores it.
#include <vector>

#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "framework/event/GameEvent.h"
#include "games/vorpley/Group.h"
#include "games/vorpley/Machine.h"
#include "games/vorpley/WordBox.h"

namespace games::vorpley {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  static constexpr std::size_t MAX_WORDS = 10;
  static constexpr int NEXT_MS = 1000;
  static constexpr int END_MS = 2000;

  SceneGame() : UISceneBase("vrp.scene_game") {}
  void build() override;
  void destory() override;

  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<WordBox> wordBox;
  rt::Ref<Machine> machine;
  std::vector<rt::Ref<Group>> groupList;
  int step = 1;       // the number of the word on show
  int totalStep = 0;  // words in this play
  // From the end of the count-in until the end scene.
  bool started() const { return started_; }
  // "01/10": the word's number and the number of words.
  static std::string progressText(int step, int total);

 protected:
  void addListeners() override;
  void pauseGame() override;
  void resumeGame() override;

 private:
  void showWord();
  void startPlay();
  void wordDone();
  void addScore(int d);
  void onSelectLetter(framework::event::GameEvent& e);
  void onEndMachine(rt::Event&);

  bool started_ = false;
};

}  // namespace games::vorpley
