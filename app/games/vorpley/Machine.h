#pragma once
// The spelling machine: icons of the filled letters land on its belt; once
// the word is complete it speaks the word, carries the icons in and runs its
// animation, then reports "Vorpley_机器操作完".
#include <string>
#include <vector>

#include "framework/display/ui/UIGameBase.h"
#include "games/vorpley/Icon.h"
#include "games/wordkit/word/WordVO.h"

namespace games::vorpley {

class Machine : public framework::display::ui::UIGameBase {
 public:
  static constexpr double initWidth = 628;  // the belt's length
  static constexpr double BELT_STEP = 18;   // px a tick while the belt runs
  static constexpr double BELT_RUN = initWidth + 50;
  static constexpr int START_MS = 2000;
  static constexpr double ICON_SCALE = 0.7;

  explicit Machine(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;

  rt::Ref<rt::MovieClip> containerIcon;
  rt::Ref<rt::MovieClip> st_mc;
  double restX = 0;
  int spacing = 0;
  rt::Ref<wordkit::word::WordVO> wordVO;
  std::vector<rt::Ref<Icon>> icons;

  void reset(rt::Ref<wordkit::word::WordVO> wordVO, std::size_t queCount);
  void addIcon(const std::string& letter);
  // Runs the machine START_MS later: the recordings and the belt, then the animation.
  void startGo();
  bool starting() const { return delay != 0; }
  // 1 idle, 2 belt running, 3 animation.
  int status() const { return status_; }
  void setStatus(int v);
  bool pause() const { return pause_; }
  void setPause(bool v);
  void destory() override;

 protected:
  void update() override;

 private:
  void go();
  void clearIcons();
  int status_ = 1;
  bool pause_ = false;
};

}  // namespace games::vorpley
