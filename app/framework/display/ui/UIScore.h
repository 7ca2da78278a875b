#pragma once
// A whole number drawn with digit clips (frames 1-9 the digits, 10 zero,
// 12 the minus sign) in a holder of its own inside a container.
#include <string>
#include <vector>

#include "framework/utils/ClassRef.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/tween/Tween.h"

namespace framework::display::ui {

class UIScore : public rt::Object {
 public:
  static inline const std::string ALIGN_CENTER = "align_center";
  static inline const std::string ALIGN_LEFT = "align_left";
  static inline const std::string ALIGN_RIGHT = "align_right";

  // numName: a linked class name of the asset library.
  explicit UIScore(rt::DisplayObjectContainer* target, const std::string& numName = "num");
  UIScore(rt::DisplayObjectContainer* target, utils::ClassRef numClass);
  ~UIScore() override;

  int spacing = 25;
  int score = 0;
  std::string align = ALIGN_CENTER;

  void setScore(int v, int len = 0, bool useTween = false, double second = 1);
  void setPro(double x = 0, double y = 0, double scaleX = 1, double scaleY = 0, double rotation = 0);
  bool visible() const;
  void setVisible(bool v);
  void destory();

  rt::Sprite* holder() const { return holder_.get(); }
  const std::vector<rt::Ref<rt::MovieClip>>& digits() const { return digits_; }

 private:
  void draw(int v, int len);
  void endCount();
  utils::ClassRef num_;
  rt::Ref<rt::Sprite> holder_;
  std::vector<rt::Ref<rt::MovieClip>> digits_;
  rt::Ref<rt::tween::Tween> count_;
  double running_ = 0;
};

}  // namespace framework::display::ui
