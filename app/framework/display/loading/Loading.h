#pragma once
// The loading view: a spinner and the percent loaded.
#include "framework/display/ui/UIGameBase.h"
#include "rt/display/TextField.h"

namespace framework::display::loading {

class Loading : public ui::UIGameBase {
 public:
  Loading() : UIGameBase("b_loading") {}
  void build() override;
  // [loaded, total]
  void setData(const rt::Value& v) override;
  void dispose() override;

  rt::Ref<rt::MovieClip> circle_mc;
  rt::Ref<rt::TextField> loading_txt;
};

}  // namespace framework::display::loading
