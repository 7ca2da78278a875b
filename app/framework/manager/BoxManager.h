/*
 * Three private handlers receive bus events, and the public accessors give non-owning pointers
 * that are null while nothing is held, so callers should not store them.
 */
#pragma once
// Keeps the one open box over a dim shade, and the count-in overlay.
#include "framework/display/box/BoxBase.h"
#include "framework/display/ui/ReadyStart.h"
#include "framework/event/vo/HideBoxVO.h"
#include "framework/event/vo/ReadyStartVO.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"

namespace framework::manager {

class BoxManager : public rt::Object {
 public:
  static rt::Ref<BoxManager> I();
  static void destory();

  // Both layers are assigned from outside and may be null; a box is then still created and shown,
  // but not added to a layer.
  rt::Ref<rt::Sprite> container;
  rt::Ref<rt::Sprite> blackLayer;

  display::box::BoxBase* box() const { return box_.get(); }
  display::ui::ReadyStart* readyStart() const { return ready_.get(); }
  rt::Shape* dim() const { return dim_.get(); }

  BoxManager();

 private:
  void onShowBox(event::GameEvent& e);
  void onHideBox(event::GameEvent& e);
  void onReadyStart(event::GameEvent& e);
  void endOfHide();
  void endOfReady();
  void removeDim();
  void teardown();

  rt::Ref<display::box::BoxBase> box_;
  rt::Ref<event::vo::HideBoxVO> hideVO_;
  rt::Ref<display::ui::ReadyStart> ready_;
  rt::Ref<event::vo::ReadyStartVO> readyVO_;
  rt::Ref<rt::Shape> dim_;
  // Set at the start of teardown() and never cleared: a torn-down manager stays unusable, and I()
  // has to supply another.
  bool down_ = false;
};

}  // namespace framework::manager
