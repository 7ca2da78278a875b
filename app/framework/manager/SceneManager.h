#pragma once
// Keeps the one current scene in the scene layer.
#include "framework/display/ui/UISceneBase.h"
#include "rt/display/Sprite.h"

namespace framework::manager {

class SceneManager : public rt::Object {
 public:
  static rt::Ref<SceneManager> I();
  static void destory();

  rt::Ref<rt::Sprite> content;
  display::ui::UISceneBase* scene() const { return scene_.get(); }

  SceneManager();

 private:
  void onChangeScene(event::GameEvent& e);
  void dropScene();
  void teardown();
  rt::Ref<display::ui::UISceneBase> scene_;
  bool down_ = false;
};

}  // namespace framework::manager
