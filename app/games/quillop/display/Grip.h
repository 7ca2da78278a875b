#pragma once
// A piece of the idiom grid that stands for one character: a cell of the grid
// (type 1) or a draggable answer tile (type 2).
#include <cstdint>
#include <string>

#include "framework/display/text/MultiLineTxtItem.h"
#include "framework/display/ui/DragBase.h"

namespace games::quillop::display {

class Grip : public framework::display::ui::DragBase {
 public:
  Grip(framework::display::ui::Skin skin, int type, std::uint32_t color)
      : DragBase(std::move(skin)), type(type), color_(color) {}
  // Base build (the press handling), then the label on the skin's child "txt".
  void build() override;
  void destory() override;

  const int type;
  std::string word;
  rt::Ref<framework::display::text::MultiLineTxtItem> txt;

  bool show() const { return show_; }
  // true: the label shows word; false: the empty text.
  virtual void setShow(bool v);
  virtual void init(const std::string& word, bool show = true);

 private:
  std::uint32_t color_;
  bool show_ = false;
};

}  // namespace games::quillop::display
