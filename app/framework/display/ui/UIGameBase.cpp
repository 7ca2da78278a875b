/*
 * Ties a game object to the clip that shows it and manages what the object has running. The
 * constructor only stores the skin; build() turns it into content, which nearly all later calls go
 * to. The clip points back to its wrapper, so selfOf() can get from a display object to the game
 * object. Frame updates, the one-shot delay and listeners are started on demand and ended together
 * by destory(). dispose() is the lighter way out: it takes the clip off its parent and hands the
 * object to the pool.
 */
#include "framework/display/ui/UIGameBase.h"

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/Process.h"
#include "rt/time/Runtime.h"

namespace framework::display::ui {

UIGameBase::UIGameBase(Skin skin) : skin_(std::move(skin)), scope_(rt::scope::current()) {}

UIGameBase::~UIGameBase() {
  // The destructor does not rely on destory() having run: an update handler or timer left behind
  // would call into a dead object.
  if (useUpdate_)
    if (utils::Process* p = utils::Process::peek()) p->removeHandler(this, &UIGameBase::runUpdate);
  if (delay && rt::Runtime::exists()) rt::clearTimeout(delay);
}

void UIGameBase::build() {
  // Moved out and reset, so the wrapper does not hold on to a display object passed as its skin.
  // Another build() would therefore make an empty clip.
  Skin s = std::move(skin_);
  skin_ = Skin();
  setContent(s);
}

void UIGameBase::setContent(const Skin& skin) {
  rt::Ref<rt::MovieClip> next = skin.makeClip();
  // An object skin can give back the clip already in use, which then must stay in its parent.
  // Otherwise position, rotation and scale carry over, but alpha, visibility, mouse settings,
  // listeners and the place in the old parent do not.
  if (content && content != next) {
    if (content->parent()) content->parent()->removeChild(content.get());
    next->setX(content->x());
    next->setY(content->y());
    next->setRotation(content->rotation());
    next->setScaleX(content->scaleX());
    next->setScaleY(content->scaleY());
  }
  content = next;
  // Weak, because the wrapper already owns the clip and a strong reference back would keep both
  // alive for good.
  content->userData = rt::Weak<rt::Object>(this);
}

void UIGameBase::setUseUpdate(bool v) {
  // Repeating the same value changes nothing, so the handler is added once and removed once.
  if (v == useUpdate_) return;
  useUpdate_ = v;
  if (v) {
    utils::Process::I()->addHandler(this, &UIGameBase::runUpdate);
  } else if (utils::Process* p = utils::Process::peek()) {
    p->removeHandler(this, &UIGameBase::runUpdate);
  }
}

// The forwarding methods from here on use content without a null check, so build() must have run
// first. They still work after destory(), which leaves content set.
void UIGameBase::stop() { content->stop(); }
void UIGameBase::play() { content->play(); }
void UIGameBase::stopAtFrame(int frame) { content->gotoAndStop(frame); }
void UIGameBase::stopAtFrame(const std::string& label) { content->gotoAndStop(label); }
void UIGameBase::playFromFrame(int frame) { content->gotoAndPlay(frame); }
void UIGameBase::playFromFrame(const std::string& label) { content->gotoAndPlay(label); }
void UIGameBase::prevFrame() { content->prevFrame(); }
void UIGameBase::nextFrame() { content->nextFrame(); }

rt::DisplayObject* UIGameBase::addChild(rt::Ref<rt::DisplayObject> child) {
  return content->addChild(std::move(child));
}
void UIGameBase::setChildIndex(rt::DisplayObject* child, int index) { content->setChildIndex(child, index); }
rt::DisplayObject* UIGameBase::addChildAt(rt::Ref<rt::DisplayObject> child, int index) {
  return content->addChildAt(std::move(child), index);
}
rt::Ref<rt::DisplayObject> UIGameBase::removeChild(rt::DisplayObject* child) { return content->removeChild(child); }
rt::Ref<rt::DisplayObject> UIGameBase::removeChildAt(int index) { return content->removeChildAt(index); }
void UIGameBase::removeChildren(int beginIndex, int endIndex) { content->removeChildren(beginIndex, endIndex); }

bool UIGameBase::hitTestObject(const rt::DisplayObject* obj) const { return obj && content->hitTestObject(obj); }
// A null wrapper, or one without content yet, counts as no hit.
bool UIGameBase::hitTestObject(const UIGameBase* obj) const { return obj && hitTestObject(obj->content.get()); }
bool UIGameBase::hitTestPoint(double x, double y, bool shapeFlag) const {
  return content->hitTestPoint(x, y, shapeFlag);
}
void UIGameBase::startDrag(bool lockCenter, std::optional<rt::Rectangle> bounds) {
  content->startDrag(lockCenter, bounds);
}
void UIGameBase::stopDrag() { content->stopDrag(); }

rt::DisplayObject* UIGameBase::mask() const { return content->mask(); }
void UIGameBase::setMask(rt::DisplayObject* m) { content->setMask(m); }
// Sets both mouse flags together. Calling setMouseEnabled() or setMouseChildren() directly does
// not change what enabled() reports.
void UIGameBase::setEnabled(bool v) {
  enabled_ = v;
  content->setMouseEnabled(v);
  content->setMouseChildren(v);
}
rt::DisplayObjectContainer* UIGameBase::parent() const { return content->parent(); }
double UIGameBase::mouseX() const { return content->mouseX(); }
double UIGameBase::mouseY() const { return content->mouseY(); }
double UIGameBase::x() const { return content->x(); }
void UIGameBase::setX(double v) { content->setX(v); }
double UIGameBase::y() const { return content->y(); }
void UIGameBase::setY(double v) { content->setY(v); }
double UIGameBase::alpha() const { return content->alpha(); }
void UIGameBase::setAlpha(double v) { content->setAlpha(v); }
double UIGameBase::scaleX() const { return content->scaleX(); }
void UIGameBase::setScaleX(double v) { content->setScaleX(v); }
double UIGameBase::scaleY() const { return content->scaleY(); }
void UIGameBase::setScaleY(double v) { content->setScaleY(v); }
double UIGameBase::width() const { return content->width(); }
void UIGameBase::setWidth(double v) { content->setWidth(v); }
double UIGameBase::height() const { return content->height(); }
void UIGameBase::setHeight(double v) { content->setHeight(v); }
double UIGameBase::rotation() const { return content->rotation(); }
void UIGameBase::setRotation(double v) { content->setRotation(v); }
bool UIGameBase::visible() const { return content->visible(); }
void UIGameBase::setVisible(bool v) { content->setVisible(v); }
std::string UIGameBase::name() const { return content->name(); }
void UIGameBase::setName(const std::string& n) { content->setName(n); }
int UIGameBase::currentFrame() const { return content->currentFrame(); }
int UIGameBase::totalFrames() const { return content->totalFrames(); }
rt::Point UIGameBase::position() const { return {content->x(), content->y()}; }
void UIGameBase::setPosition(const rt::Point& p) {
  content->setX(p.x);
  content->setY(p.y);
}
int UIGameBase::numChildren() const { return content->numChildren(); }
bool UIGameBase::buttonMode() const { return content->buttonMode(); }
void UIGameBase::setButtonMode(bool v) { content->setButtonMode(v); }
bool UIGameBase::cacheAsBitmap() const { return content->cacheAsBitmap(); }
void UIGameBase::setCacheAsBitmap(bool v) { content->setCacheAsBitmap(v); }
std::vector<rt::Filter> UIGameBase::filters() const { return content->filters(); }
void UIGameBase::setFilters(std::vector<rt::Filter> f) { content->setFilters(std::move(f)); }
bool UIGameBase::mouseChildren() const { return content->mouseChildren(); }
void UIGameBase::setMouseChildren(bool v) { content->setMouseChildren(v); }
bool UIGameBase::mouseEnabled() const { return content->mouseEnabled(); }
void UIGameBase::setMouseEnabled(bool v) { content->setMouseEnabled(v); }
rt::DisplayObject* UIGameBase::getChildAt(int index) const { return content->getChildAt(index); }
rt::DisplayObject* UIGameBase::getChildByName(const std::string& name) const { return content->getChildByName(name); }
// Null both when no child has the name and when the child is not a movie clip.
rt::MovieClip* UIGameBase::getClipByName(const std::string& name) const {
  return dynamic_cast<rt::MovieClip*>(content->getChildByName(name));
}
int UIGameBase::getChildIndex(const rt::DisplayObject* child) const { return content->getChildIndex(child); }

void UIGameBase::dispatch(const std::string& type, const rt::Value& data) {
  event::GameEventDispatcher::send(type, data);
}

// Listeners, the update handler and a pending delay stay active, so a subclass that uses them must
// stop them itself, as ReadyStart does with its updates and tween. The reference made here needs
// an object that is already owned by references, not one on the stack.
void UIGameBase::dispose() {
  if (content && content->parent()) content->parent()->removeChild(content.get());
  utils::GameObjectPool::disposeObject(rt::Ref<rt::Object>(this));
}

void UIGameBase::clearDelay() {
  // Zero means that no timer is pending.
  if (delay != 0) {
    if (rt::Runtime::exists()) rt::clearTimeout(delay);
    delay = 0;
  }
}

void UIGameBase::startDelay(std::int64_t ms, std::function<void()> fn) {
  clearDelay();
  delay = rt::setTimeout(guard(this,
                               [this, fn = std::move(fn)] {
                                 // Cleared before fn runs, because fn may call startDelay() again;
                                 // clearing afterwards would lose the id of the new timer.
                                 delay = 0;
                                 fn();
                               }),
                         ms);
}

void UIGameBase::destory() {
  // An override that does work of its own before calling the base needs this check too, since the
  // base one comes too late for it.
  if (destored) return;
  // Set before the teardown steps, so a call that comes back here during them returns at once.
  destored = true;
  setUseUpdate(false);
  clearDelay();
  removeAllListeners();
  if (content && content->parent()) content->parent()->removeChild(content.get());
}

UIGameBase* UIGameBase::selfOf(const rt::DisplayObject* skin) {
  // Also null when the clip's userData refers to something other than a wrapper.
  return skin ? dynamic_cast<UIGameBase*>(skin->userData.get()) : nullptr;
}

}  // namespace framework::display::ui
