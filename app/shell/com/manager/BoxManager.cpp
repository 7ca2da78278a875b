/*
 * Turns the show and hide messages of the event bus into boxes on the screen. Requests wait in a
 * queue; tryShow takes them from the front until one box opens, and that box's CLOSE_BOX event
 * lets the next one in. The bus is joined in the constructor, so I() must have been called, and
 * both layers set, before the first request. Opening a box also clears useBackKey in
 * WindowManager.
 */
#include "shell/com/manager/BoxManager.h"

#include <memory>

#include "rt/core/Singletons.h"
#include "shell/com/display/ui/box/BoxBase.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/manager/LoadUIManager.h"
#include "shell/com/manager/WindowManager.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/pools/ObjectPool.h"
#include "shell/qrm/myTools/ui/DrawShape.h"

namespace shell::com::manager {

using event::MyEvent;
using event::MyEventDispatcher;
using mobileTool::vo::AppVO;
using qrm::myTools::pools::Class;
using qrm::myTools::pools::EmptySprite;
using qrm::myTools::pools::ObjectPool;

namespace {
std::unique_ptr<BoxManager>& slot() {
  static std::unique_ptr<BoxManager> s;
  return s;
}
}  // namespace

BoxManager& BoxManager::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<BoxManager>(new BoxManager()); }, &BoxManager::destory, 0);
}

bool BoxManager::exists() { return slot() != nullptr; }
void BoxManager::destory() { slot().reset(); }

BoxManager::BoxManager() {
  MyEventDispatcher::I().addEventListener(MyEvent::SHOW_BOX, this, &BoxManager::onShowBox);
  MyEventDispatcher::I().addEventListener(MyEvent::HIDE_BOX, this, &BoxManager::onHideBox);
}

BoxManager::~BoxManager() {
  MyEventDispatcher::I().removeEventListener(MyEvent::SHOW_BOX, this, &BoxManager::onShowBox);
  MyEventDispatcher::I().removeEventListener(MyEvent::HIDE_BOX, this, &BoxManager::onHideBox);
  // The box is shared and may live on after the manager, so it must not keep a listener that
  // points here.
  if (open_) open_->removeEventListener(display::ui::box::BoxBase::CLOSE_BOX, this, &BoxManager::onBoxClosed);
}

void BoxManager::onShowBox(MyEvent& e) {
  auto vo = e.data.ref<event::vo::ShowBoxEventVO>();
  if (!vo || !vo->boxClass) return;
  queue_.push_back(vo);
  tryShow();
}

void BoxManager::onHideBox(MyEvent&) {
  // The extra reference keeps the box alive through close(), since onBoxClosed may empty open_
  // while the call is still running.
  if (open_) rt::Ref<display::ui::box::BoxBase>(open_)->close();
}

void BoxManager::tryShow() {
  while (!open_ && !queue_.empty()) {
    rt::Ref<event::vo::ShowBoxEventVO> vo = queue_.front();
    queue_.pop_front();
    bool ready = false;
    // The flag is a local, so the callback has to run before showUI returns for the request to go
    // on.
    LoadUIManager::I().showUI(*vo->boxClass, [&](const rt::Value&) { ready = true; });
    if (!ready) continue;  // no skin binding: dropped, the next request goes on
    auto box = rt::cast<display::ui::box::BoxBase>(oc.getObject(*vo->boxClass));
    if (!box) continue;
    rt::Point p = vo->point ? *vo->point : AppVO::CENTER_POINT();
    box->setPoint(p.x, p.y);
    if (auto* c = container.get()) c->addChild(box);
    box->showBoxEffect();
    if (vo->black) {
      auto shade = ObjectPool::get<EmptySprite>();
      qrm::myTools::ui::DrawShape::drawRectangle(shade->graphics(), 0, 0, AppVO::STAGE_WIDTH, AppVO::STAGE_HEIGHT, 0.5,
                                                 0x000000);
      if (auto* b = blackLayer.get()) b->addChild(shade);
      box->black = shade;
    }
    if (!vo->data.isNone()) box->setData(vo->data);
    // This ends the loop: later requests stay queued until this box reports that it has closed.
    open_ = box;
    box->addEventListener(display::ui::box::BoxBase::CLOSE_BOX, this, &BoxManager::onBoxClosed);
    WindowManager::I().useBackKey = false;
  }
}

void BoxManager::onBoxClosed(rt::Event&) {
  if (!open_) return;
  // Taken off while open_ still points at the box; each opening adds the listener anew.
  open_->removeEventListener(display::ui::box::BoxBase::CLOSE_BOX, this, &BoxManager::onBoxClosed);
  // Must be empty before tryShow runs, as its loop opens nothing while a box is held.
  open_.reset();
  if (queue_.empty()) WindowManager::I().useBackKey = true;
  else tryShow();
}

}  // namespace shell::com::manager
