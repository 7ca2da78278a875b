#pragma once
// A drag-and-throw list along one axis. Items sit in a masked container; the
// window is the bounding rectangle of the first showItemCount items. After a
// release the list coasts with friction and springs back inside its bounds; a
// release more than moveDistance from the press is a drag, whose click is
// swallowed on its way to the item. Only the items from one before the window
// to one after it stay attached. Positions are in the skin's own units.
// Optional: a scroll indicator along the window's far edge, and a glide to a
// whole-item position after a throw.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard/rankUI/ui/UIBase.h"
#include "leaderboard/rankUI/ui/UIClass.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/tween/Tween.h"

namespace leaderboard::rankUI::ui::list {

class ListRegulation : public UIBase {
 public:
  static constexpr double SAMPLE_MS = 350;
  static constexpr double SLIDER_MIN = 25, SLIDER_MAX = 35;  // indicator length
  static constexpr std::int64_t SLIDER_HIDE_MS = 500;
  static constexpr double GLIDE_SPEED = 500;  // px per second

  explicit ListRegulation(const Skin& skin = Skin());
  ~ListRegulation() override;

  rt::Weak<rt::Stage> stage2;
  // The items' class (none: plain wrappers). Item i is made with defaultSkin when
  // that is set, else with skinList[i] when there is one, else with no argument;
  // a wrapper taken back from the pool keeps the skin it was made with.
  UIClass itemClass;
  std::optional<Skin> defaultSkin;
  std::vector<Skin> skinList;
  unsigned totalItemCount = 10;
  unsigned showItemCount = 3;
  double itemDistance = 50;
  bool landscape = false;
  unsigned moveDistance = 10;
  double speedIndex = 1;
  double frictionIndex = 0.9;
  double bounceIndex = 2;
  std::vector<std::string> stopPropagationTypeList{"click"};
  // The scroll indicator's class (none: no indicator); shown only while there
  // are more items than the window holds.
  UIClass sliderClass;
  // After a throw, glide to a whole-item position.
  bool autoPlaceMiddle = false;

  // The items made, in order.
  std::vector<rt::Ref<UIBase>> itemList;
  UIBase* firstItem() const { return itemList.empty() ? nullptr : itemList.front().get(); }
  UIBase* lastItem() const { return itemList.empty() ? nullptr : itemList.back().get(); }

  void initItem();
  void reset();
  void fixPosition(bool immediate = false);
  UIBase* defaultSelect(int itemID = 0, int count = 0);
  bool inView(const UIBase* item) const;
  void destory() override;

  // State, for the boxes and tests.
  double position() const;
  double speed() const { return speed_; }
  double endBound() const;
  unsigned page() const { return lastPage_; }
  const std::vector<unsigned>& attached() const { return attached_; }
  rt::Sprite* container() const { return container_.get(); }
  rt::Rectangle window() const { return window_; }
  UIBase* slider() const { return slider_.get(); }
  // The running glide, or null.
  rt::tween::Tween* glide() const { return glide_ && glide_->active() ? glide_.get() : nullptr; }
  // One frame step (the enterFrame listener's work).
  void step();

 protected:
  // Makes item itemID from the pool of itemClass; the board lists give it its data.
  virtual void addItem(unsigned itemID, bool show = true);
  virtual void showItem(UIBase* item);
  virtual void hideItem(UIBase* item);
  virtual void updatePage(unsigned page = 1);

 private:
  void setPosition(double p);
  double pointer() const;  // along the axis, skin units
  void onPress();
  void onMove();
  void onRelease();
  void pageStep();
  double measure() const;
  void arm();
  void disarm();
  void approach(double target, bool immediate);
  bool canMove() const { return totalItemCount > showItemCount; }
  void setUpSlider();
  void placeSlider();
  void sliderStep();
  void showSlider();
  void removeSlider();
  void startGlide();
  void stopGlide();

  rt::Ref<rt::Sprite> container_;
  rt::Ref<rt::Shape> mask_, backing_;
  rt::Rectangle window_;
  double speed_ = 0;
  bool pressed_ = false, drag_ = false;
  double pressX_ = 0, pressY_ = 0, pressPos_ = 0;
  struct Sample {
    double pos;
    std::int64_t time;
  };
  std::vector<Sample> samples_;
  unsigned lastPage_ = 0;
  std::vector<unsigned> attached_;
  rt::ListenerId frame_ = 0, down_ = 0, up_ = 0, move_ = 0;
  rt::Weak<rt::Stage> listenedStage_;
  std::vector<rt::ListenerId> swallow_;
  rt::Ref<UIBase> slider_;
  rt::ListenerId sliderFrame_ = 0;
  bool sliderFresh_ = false;              // set up, its first frame not yet run
  double sliderAt_ = 0, sliderLast_ = 0;  // its centre along the axis, now and at its last frame
  rt::Ref<rt::tween::Tween> glide_;
};

}  // namespace leaderboard::rankUI::ui::list
