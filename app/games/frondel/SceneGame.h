#pragma once
// The magnifier hunt's play: five levels, one picture each, of three
// questions. The plain picture fills the frame; the lens shows the same
// picture 1.3 times larger with the four choices hidden in it, and the ok
// button reads the number under the lens centre. Each level has 120 s of
// question time; a level whose time runs out loses the play.
#include "framework/display/ui/Clock.h"
#include "framework/display/ui/UIButton.h"
#include "framework/display/ui/UISceneBase.h"
#include "framework/display/ui/UIScore.h"
#include "games/frondel/Magnifier.h"
#include "games/frondel/Picture.h"
#include "games/frondel/WordBox.h"
#include "rt/events/MouseEvent.h"

namespace games::frondel {

class SceneGame : public framework::display::ui::UISceneBase {
 public:
  static constexpr int totalStep = 5;
  static constexpr int totalSubStep = 3;

  SceneGame() : UISceneBase("frd.scene_game") {}
  void build() override;
  void destory() override;

  int step = 1;          // the level, 1 to totalStep
  int subStep = 1;       // the question within the level, 1 to totalSubStep
  rt::Ref<Picture> pic;  // the plain picture, in containerPicture
  rt::Ref<Picture> map;  // the enlarged copy with the numbers, in containerMap
  rt::DisplayObjectContainer* containerPicture = nullptr;
  rt::DisplayObjectContainer* containerMap = nullptr;
  rt::Ref<framework::display::ui::UIScore> uiScore;
  rt::Ref<framework::display::ui::Clock> timer;
  rt::Ref<rt::DisplayObject> pause_mc;
  rt::Ref<framework::display::ui::UIButton> help_btn;
  rt::Ref<framework::display::ui::UIButton> ok_btn;
  rt::Ref<WordBox> wordBox;
  rt::Ref<Magnifier> magnifier;
  // One frame per level.
  rt::Ref<rt::MovieClip> level_mc;

  // From a question's start until it is answered right or the time is up.
  bool questionOpen() const { return open_; }
  bool isOver() const { return over_; }

  // In the scene's own space: the frame (the plain picture), the copy's
  // top-left and the lens centre.
  rt::Rectangle frame() const;
  rt::Point copyPosition() const;
  rt::Point lensPosition() const;
  // The number the ok button would read now, or null.
  WordItem* numberUnderLens() const;
  // The number nearest to a picture point of the copy, if nearer than the
  // reading radius (the first placed of equals), or null.
  WordItem* numberAt(rt::Point p) const;
  // The copy placed for the lens where it stands.
  void align();

 protected:
  void addListeners() override;
  void pauseGame() override;
  void resumeGame() override;

 private:
  void showQuestion();     // a level starts
  void showSubQuestion();  // a question starts
  void answer(bool right);
  void changeScore(int v);
  void levelDone();
  void afterPass();
  void end();
  void disposePictures();
  rt::Point effectPoint() const;
  rt::Point scorePoint() const;
  // The score label's pill (two digits) from its origin, with a few pixels
  // between it and the answer mark; and how far the label rises while the
  // mark shows.
  static constexpr double LABEL_HALF_WIDTH = 56, LABEL_HALF_HEIGHT = 30;
  static constexpr double LABEL_RISE = 30;
  void onOk(rt::MouseEvent&);
  void onHelp(rt::MouseEvent&);
  void onLook(rt::Event&);
  void onTimeOver(rt::Event&);

  bool open_ = false;
  bool over_ = false;
};

}  // namespace games::frondel
