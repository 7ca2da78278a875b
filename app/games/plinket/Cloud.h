#pragma once
// A cloud carrying one word of the sentence: dragged onto a bridge piece,
// it flies home to where it was laid out when it misses. Pooled by class.
#include <string>

#include "framework/display/text/MultiLineTxtItem.h"
#include "framework/display/ui/DragBase.h"

namespace games::plinket {

class Bridge;

class Cloud : public framework::display::ui::DragBase {
 public:
  static constexpr double MIN_SIZE = 8;  // the font's floor; the library's words stay far above it

  Cloud() : DragBase("plk.cloud") {}
  void build() override;

  rt::Ref<framework::display::text::MultiLineTxtItem> word_txt;
  // The bridge the cloud lies on; that bridge's cloud is this one.
  rt::Weak<Bridge> bridge;

  // Visible, on no bridge, showing word, at home where it stands now, no glow.
  void init(const std::string& word);
  const std::string& word() const { return word_; }
  void setWord(const std::string& w);
  void setSelected(bool v) override;
  void dispose() override;
  void destory() override;

 protected:
  void pressHandler() override;
  void releaseHandler() override;

 private:
  bool gatesOpen() const;
  std::string word_;
  double baseSize_ = 0;
};

}  // namespace games::plinket
