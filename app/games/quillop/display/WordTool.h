#pragma once
// The idiom on the draw scene, one character in each label item1, item2, ...
#include <string>
#include <vector>

#include "framework/display/text/MultiLineTxtItem.h"
#include "framework/display/ui/UIGameBase.h"

namespace games::quillop::display {

class WordTool : public framework::display::ui::UIGameBase {
 public:
  explicit WordTool(framework::display::ui::Skin skin) : UIGameBase(std::move(skin)) {}
  void build() override;
  void destory() override;

  std::vector<rt::Ref<framework::display::text::MultiLineTxtItem>> itemList;

  // An idiom: item i shows its character i; items past its end show nothing.
  void setData(const rt::Value& v) override;
  std::string word() const { return data().str(); }
};

}  // namespace games::quillop::display
