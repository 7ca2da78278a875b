/*
 * Progress and hide requests arrive as bus events, so the public side is just the two layers and a
 * view of the current indicator.
 */
#pragma once
// Keeps the one loading indicator over its dim shade.
#include "framework/display/loading/Loading.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"

namespace framework::manager {

class LoadingManager : public rt::Object {
 public:
  static rt::Ref<LoadingManager> I();
  static void destory();

  rt::Ref<rt::Sprite> container;
  rt::Ref<rt::Sprite> blackLayer;
  // Null when no indicator is up; the manager keeps ownership.
  display::loading::Loading* loading() const { return loading_.get(); }

  LoadingManager();

 private:
  void onShow(event::GameEvent& e);
  void onHide(event::GameEvent& e);
  void releaseIndicator();
  void teardown();
  rt::Ref<display::loading::Loading> loading_;
  rt::Ref<rt::Shape> dim_;
};

}  // namespace framework::manager
