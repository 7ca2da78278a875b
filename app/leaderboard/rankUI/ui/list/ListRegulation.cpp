/*
 * Runs a scrolling list whose whole state of motion is the container's offset and a speed per
 * frame. initItem() builds the items and hooks the listeners; a press records the start, moves
 * shift the container, and the release turns recent samples into a speed. From then on step()
 * applies speed, friction and spring-back on each frame, and pageStep() attaches and detaches
 * items to match the offset. Press, rebuild and teardown each stop a running glide first, as it
 * writes the same offset. Subclasses fill items by overriding addItem().
 */
#include "leaderboard/rankUI/ui/list/ListRegulation.h"

#include <algorithm>
#include <cmath>

#include "leaderboard/rankUI/utils/IMaths.h"
#include "rt/events/MouseEvent.h"
#include "rt/time/Runtime.h"
#include "rt/time/TimerQueue.h"

namespace leaderboard::rankUI::ui::list {

using utils::IMaths;

ListRegulation::ListRegulation(const Skin& skin) : UIBase(skin) {
  container_ = rt::make<rt::Sprite>();
  container_->setName("container");
  mask_ = rt::make<rt::Shape>();
  backing_ = rt::make<rt::Shape>();
}

// The skin may outlive the list: nothing of it may call back.
ListRegulation::~ListRegulation() {
  stopGlide();
  if (slider_) slider_->removeEventListener(sliderFrame_);
  disarm();
  content->removeEventListener(frame_);
  content->removeEventListener(down_);
  if (auto s = listenedStage_.lock()) {
    s->removeEventListener(up_);
    s->removeEventListener(move_);
  }
}

// 0 shows the first item at the start of the window; scrolling on makes the value negative.
double ListRegulation::position() const { return landscape ? container_->x() : container_->y(); }

void ListRegulation::setPosition(double p) {
  if (landscape) container_->setX(p);
  else container_->setY(p);
}

double ListRegulation::pointer() const { return landscape ? content->mouseX() : content->mouseY(); }

// The lowest resting position: 10 items, 3 slots and a distance of 50 give -350. The counts become
// doubles before the subtraction, so fewer items than slots cannot wrap round.
double ListRegulation::endBound() const {
  // Never past the start: a list with no more items than slots stands still.
  return std::min(0.0, -(double(totalItemCount) - double(showItemCount)) * itemDistance);
}

void ListRegulation::addItem(unsigned itemID, bool show) {
  const Skin* skin = defaultSkin ? &*defaultSkin : itemID < skinList.size() ? &skinList[itemID] : nullptr;
  rt::Ref<UIBase> item = (itemClass ? itemClass : UIClass::of<UIBase>()).getObject(skin);
  // Each item is placed from the one before it, so items must be added in order, and the hidden
  // ones get their place too.
  double at = itemList.empty() ? 0 : (landscape ? itemList.back()->x() : itemList.back()->y()) + itemDistance;
  if (landscape) item->setX(at);
  else item->setY(at);
  if (show) showItem(item.get());
  itemList.push_back(item);
}

void ListRegulation::showItem(UIBase* item) {
  if (item->content->parent() != container_.get()) container_->addChild(item->content);
}

void ListRegulation::hideItem(UIBase* item) {
  if (item->content->parent() == container_.get()) container_->removeChild(item->content.get());
}

void ListRegulation::updatePage(unsigned) { content->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE)); }

void ListRegulation::reset() {
  stopGlide();
  removeSlider();
  // Last first, so that a rebuild takes each wrapper back for the same index.
  for (auto it = itemList.rbegin(); it != itemList.rend(); ++it) (*it)->dispose();
  itemList.clear();
  attached_.clear();
  // 0 is no real page, as pageStep() counts from 1, so the first step after a rebuild always
  // refreshes the attached items.
  lastPage_ = 0;
  speed_ = 0;
  pressed_ = drag_ = false;
  samples_.clear();
  container_->setX(0);
  container_->setY(0);
  mask_->graphics().clear();
  backing_->graphics().clear();
}

void ListRegulation::initItem() {
  reset();
  content->addChild(container_);
  for (unsigned i = 0; i < showItemCount && i < std::max(totalItemCount, showItemCount); ++i) {
    addItem(i, true);
    attached_.push_back(i + 1);  // the page step knows what the build attached
  }
  // Measured while only the first showItemCount items are attached; the mask, the backing and the
  // indicator all rely on this size.
  window_ = container_->getBounds(container_.get());
  mask_->graphics().beginFill(0x000000, 1);
  mask_->graphics().drawRect(window_.x, window_.y, window_.width, window_.height);
  mask_->graphics().endFill();
  content->addChild(mask_);
  container_->setMask(mask_.get());
  for (unsigned i = showItemCount; i < totalItemCount; ++i) addItem(i, false);
  backing_->graphics().beginFill(0x000000, 0);
  backing_->graphics().drawRect(window_.x, window_.y, window_.width, window_.height);
  backing_->graphics().endFill();
  content->addChildAt(backing_, 0);
  setUpSlider();

  disarm();
  // These two listeners survive a rebuild, and the guards keep them from being added twice. The
  // stage listeners below are renewed, since stage2 may have changed.
  if (!frame_) frame_ = content->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { step(); });
  if (!down_) down_ = content->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { onPress(); });
  if (auto old = listenedStage_.lock()) {
    old->removeEventListener(up_);
    old->removeEventListener(move_);
  }
  up_ = move_ = 0;
  if (auto s = stage2.lock()) {
    listenedStage_ = s.get();
    // Heard on the stage, so a drag goes on when the pointer leaves the list. Without a stage no
    // drag or throw can happen.
    up_ = s->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { onRelease(); });
    move_ = s->addEventListener(rt::MouseEvent::MOUSE_MOVE, [this](rt::Event&) { onMove(); });
  }
}

void ListRegulation::onPress() {
  stopGlide();
  pressed_ = true;
  pressX_ = content->mouseX();
  pressY_ = content->mouseY();
  pressPos_ = position();
  samples_.clear();
  // With moveDistance 0, stopping a list that still coasts faster than 1 counts as a drag, so that
  // press does not click an item.
  drag_ = std::fabs(speed_) > 1;
  speed_ = 0;  // a press stops a coasting list at once
}

void ListRegulation::onMove() {
  if (!pressed_) return;
  double start = landscape ? pressX_ : pressY_;
  // Pressed at 100 with the list at -50, a pointer now at 70 gives -80. The bounds are not applied
  // here; step() springs the list back after the release.
  if (canMove()) setPosition(pointer() - start + pressPos_);
  if (slider_) {
    showSlider();
    placeSlider();
  }
  samples_.push_back({pointer(), rt::getTimer()});
  drag_ = true;
  pageStep();
}

double ListRegulation::measure() const {
  if (samples_.empty()) return 0;
  std::int64_t now = rt::getTimer();
  const Sample* ref = &samples_.front();
  // Walks back from the newest sample to the first one older than SAMPLE_MS and measures from the
  // sample after it, so an early slow part of a drag does not count.
  for (std::size_t i = samples_.size(); i-- > 0;) {
    if (now - samples_[i].time > SAMPLE_MS) {
      if (i == samples_.size() - 1) return 0;  // the pointer rested before the release
      ref = &samples_[i + 1];
      break;
    }
  }
  if (now == ref->time) return 0;
  // 60 units in 100 ms with speedIndex 2 give 1.2; the sign is the direction.
  return (pointer() - ref->pos) / double(now - ref->time) * speedIndex;
}

void ListRegulation::onRelease() {
  if (!pressed_) return;
  pressed_ = false;
  double dx = content->mouseX() - pressX_, dy = content->mouseY() - pressY_;
  // Straight-line distance over both axes: 6 across and 8 down make 10, which is still a click at
  // the default moveDistance of 10.
  bool isDrag = moveDistance > 0 ? std::hypot(dx, dy) > moveDistance : drag_;
  if (!isDrag) {
    // A drag that no click followed leaves its listeners behind; they would swallow this real
    // click.
    disarm();
    return;
  }
  double v = measure();
  // A measured 1.2 becomes 24, then 96 units per frame for step().
  if (v != 0) speed_ = std::round(v * 20 * 1000) / 1000 * 4;
  else if (autoPlaceMiddle) startGlide();
  arm();
}

void ListRegulation::arm() {
  disarm();
  for (const std::string& type : stopPropagationTypeList) {
    // The listener removes itself when it fires, but its id is known only after it is added, so
    // both share the id through this pointer.
    auto id = std::make_shared<rt::ListenerId>(0);
    *id = container_->addEventListener(
        type,
        [this, id](rt::Event& e) {
          e.stopPropagation();
          container_->removeEventListener(*id);
          swallow_.erase(std::remove(swallow_.begin(), swallow_.end(), *id), swallow_.end());
        },
        true);
    swallow_.push_back(*id);
  }
}

void ListRegulation::disarm() {
  for (rt::ListenerId id : swallow_) container_->removeEventListener(id);
  swallow_.clear();
}

void ListRegulation::step() {
  // While pressed, the pointer alone sets the position; friction and spring-back wait for the
  // release.
  if (pressed_ || itemList.empty()) return;
  if (speed_ != 0) {
    if (canMove()) setPosition(position() + speed_);
    speed_ *= frictionIndex;
    // A speed of 96 with friction 0.7 falls below 1 after 13 frames. With autoPlaceMiddle the
    // glide takes over there; otherwise the list coasts on down to 0.05.
    if (std::fabs(speed_) < (autoPlaceMiddle ? 1 : 0.05)) {
      speed_ = 0;
      if (autoPlaceMiddle) startGlide();
    }
  }
  fixPosition(false);
  pageStep();
}

void ListRegulation::approach(double target, bool immediate) {
  double p = position();
  // A bounceIndex of 2 halves the gap each frame: 40 becomes 20, 10, 5 and so on, and the next
  // line snaps to the target once less than 1 is left. A bounceIndex of 1 arrives in one frame.
  double next = immediate ? target : p + (target - p) / bounceIndex;
  if (std::fabs(next - target) < 1) next = target;
  setPosition(next);
}

void ListRegulation::fixPosition(bool immediate) {
  double p = position(), end = endBound();
  if (p > 0) approach(0, immediate);
  else if (p < end) approach(end, immediate);
  placeSlider();
}

void ListRegulation::pageStep() {
  unsigned n = static_cast<unsigned>(itemList.size());
  if (n == 0 || itemDistance == 0) return;
  // The nearest item, counted from 1: position -80 with distance 50 gives floor(3.1), so 3. It is
  // limited before the cast, because pulling the list past its start can make it negative.
  double raw = std::floor(-position() / itemDistance + 1.5);
  unsigned page = static_cast<unsigned>(IMaths::limitIn(raw, 1, n));
  if (page == lastPage_) return;
  lastPage_ = page;
  // Page 3 of 10 items with 3 slots keeps items 2 to 6 attached.
  unsigned start = page > 1 ? page - 1 : 1;
  unsigned end = std::min(n, page + showItemCount);
  // Runs backwards, so that erasing an entry does not shift those still to be checked. The ids
  // count from 1, itemList from 0.
  for (std::size_t i = attached_.size(); i-- > 0;) {
    unsigned id = attached_[i];
    if (id < start || id > end) {
      hideItem(itemList[id - 1].get());
      attached_.erase(attached_.begin() + static_cast<long>(i));
    }
  }
  for (unsigned id = start; id <= end; ++id)
    if (std::find(attached_.begin(), attached_.end(), id) == attached_.end()) {
      showItem(itemList[id - 1].get());
      attached_.push_back(id);
    }
  updatePage(page);
}

UIBase* ListRegulation::defaultSelect(int itemID, int count) {
  // Puts item itemID into slot count, then clamps at once: item 9 of 10 with 3 slots and distance
  // 50 asks for -450 and gets -350. Items there are attached by the next pageStep().
  setPosition(-(itemID - count) * itemDistance);
  fixPosition(true);
  return itemID >= 0 && itemID < static_cast<int>(itemList.size()) ? itemList[itemID].get() : nullptr;
}

bool ListRegulation::inView(const UIBase* item) const {
  if (!item) return false;
  // Judged by the centre, so an item cut by less than half at the window's edge still counts as in
  // view.
  double centre = (landscape ? item->x() + item->width() / 2 : item->y() + item->height() / 2) + position();
  double length = landscape ? window_.width : window_.height;
  return centre >= 0 && centre <= length;
}

void ListRegulation::destory() {
  if (destored) return;
  stopGlide();
  removeSlider();
  for (auto it = itemList.rbegin(); it != itemList.rend(); ++it) (*it)->dispose();
  itemList.clear();
  disarm();
  content->removeEventListener(frame_);
  content->removeEventListener(down_);
  // The stage can live on after the list, and its listeners hold a bare this, so they must go
  // here.
  if (auto s = listenedStage_.lock()) {
    s->removeEventListener(up_);
    s->removeEventListener(move_);
  }
  frame_ = down_ = up_ = move_ = 0;
  UIBase::destory();
}

void ListRegulation::setUpSlider() {
  removeSlider();
  if (!sliderClass || !canMove()) return;
  slider_ = sliderClass.getObject();
  content->addChild(slider_->content);
  double window = landscape ? window_.width : window_.height;
  // A window of 300 with 10 items gives 30; 200 would give 20 and is raised to 25.
  double length = IMaths::limitIn(window / totalItemCount, SLIDER_MIN, SLIDER_MAX);
  if (landscape) slider_->content->setWidth(length);
  else slider_->content->setHeight(length);
  placeSlider();
  sliderFresh_ = true;
  sliderLast_ = sliderAt_;
  sliderFrame_ = slider_->addEventListener(rt::Event::ENTER_FRAME, [this](rt::Event&) { sliderStep(); });
}

// Its centre: along the axis in step with the list, across it half its
// thickness inside the window's far edge.
void ListRegulation::placeSlider() {
  if (!slider_) return;
  double start = landscape ? window_.x : window_.y;
  double window = landscape ? window_.width : window_.height;
  double length = landscape ? slider_->width() : slider_->height();
  double thickness = landscape ? slider_->height() : slider_->width();
  double end = endBound();
  // Halfway through the list, a window of 300 from 0 and a length of 30 give 0.5 * 270 + 15 = 150.
  // The limit below holds the indicator inside the window while the list is pulled past a bound.
  double along = (end != 0 ? position() / end : 0) * (window - length) + start + length / 2;
  sliderAt_ = IMaths::limitIn(along, start + length / 2, start + window - length / 2);
  double across = (landscape ? window_.bottom() : window_.right()) - thickness / 2;
  // Placed by its bounds, so its art may have its origin anywhere.
  rt::Rectangle b = slider_->content->getBounds(content.get());
  double cx = landscape ? sliderAt_ : across, cy = landscape ? across : sliderAt_;
  slider_->setX(slider_->x() + cx - (b.x + b.width / 2));
  slider_->setY(slider_->y() + cy - (b.y + b.height / 2));
}

// Hidden at its first frame; shown while it moves; hidden a while after it rests.
void ListRegulation::sliderStep() {
  if (!slider_) return;
  double moved = std::fabs(sliderAt_ - sliderLast_);
  sliderLast_ = sliderAt_;
  if (sliderFresh_) {
    sliderFresh_ = false;
    slider_->setVisible(false);
  } else if (moved > 2) {
    showSlider();
  } else if (moved < 0.5 && !pressed_ && !delay && slider_->visible()) {
    delay = rt::setTimeout(
        [this] {
          delay = 0;
          if (slider_) slider_->setVisible(false);
        },
        SLIDER_HIDE_MS);
  }
}

void ListRegulation::showSlider() {
  clearDelay();
  slider_->setVisible(true);
}

void ListRegulation::removeSlider() {
  clearDelay();
  if (!slider_) return;
  slider_->removeEventListener(sliderFrame_);
  sliderFrame_ = 0;
  // Moved out first, so slider_ is already null while the wrapper is disposed.
  rt::Ref<UIBase> s = std::move(slider_);
  s->dispose();  // off the display and back to its own class's pool
}

// To the nearest whole-item position within the bounds, at GLIDE_SPEED. With
// autoPlaceMiddle every press makes a glide due: the release starts it when
// there is no throw, else the throw's end does (a throw only follows a press).
void ListRegulation::startGlide() {
  stopGlide();
  if (itemDistance == 0) return;
  double p = position();
  // Position -80 with distance 50 gives trunc(2.1) = 2 and so a target of -100, reached in 20 /
  // 500 = 0.04 seconds.
  double target = std::trunc(-std::trunc(-p / itemDistance + 0.5) * itemDistance);
  target = IMaths::limitIn(target, endBound(), 0);
  double seconds = std::fabs(target - p) / GLIDE_SPEED;
  if (seconds == 0) return;
  glide_ = rt::tween::to(
      container_.get(), seconds,
      {.props = {{landscape ? rt::tween::Prop::X : rt::tween::Prop::Y, target}}, .ease = rt::tween::Ease::Linear});
}

void ListRegulation::stopGlide() {
  if (glide_) glide_->kill();
  glide_.reset();
}

}  // namespace leaderboard::rankUI::ui::list
