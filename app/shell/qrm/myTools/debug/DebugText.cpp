/*
 * Keeps a rolling list of printed lines and redraws the whole list into one text field over a
 * white box after each print. create must come first: printTexts and setScale do nothing without a
 * layer. A click on the box empties the list and hides both objects, and the next print shows them
 * again.
 */
#include "shell/qrm/myTools/debug/DebugText.h"

#include <memory>

#include "rt/core/Singletons.h"
#include "rt/events/MouseEvent.h"
#include "rt/native/DebugLog.h"

namespace shell::qrm::myTools::debug {

namespace {
// The holder is allocated and not deleted, so it is still valid if the singleton's clean-up
// empties it late during exit.
std::unique_ptr<DebugText>& slot() {
  static auto* s = new std::unique_ptr<DebugText>();
  return *s;
}
}  // namespace

DebugText& DebugText::I() {
  return *rt::singletons::own(
      slot(), [] { return std::unique_ptr<DebugText>(new DebugText()); }, +[] { slot().reset(); }, 0);
}

void DebugText::create(rt::DisplayObjectContainer* layer, double scale) {
  if (!layer) return;
  layer_ = layer;
  backdrop_ = rt::make<rt::Sprite>();
  field_ = rt::make<rt::TextField>();
  rt::TextFormat f;
  f.size = 14;
  f.color = 0x000000;
  field_->setDefaultTextFormat(f);
  // The field lies above the backdrop, so it must ignore the mouse for clicks on the text to reach
  // the backdrop's listener.
  field_->setMouseEnabled(false);
  field_->setMultiline(true);
  field_->setSelectable(false);
  field_->setName("debug_txt");
  backdrop_->setName("debug_bg");
  backdrop_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event& e) { onBackdropClick(e); });
  layer_->addChild(backdrop_);
  layer_->addChild(field_);
  setScale(scale);
  backdrop_->setVisible(false);
  field_->setVisible(false);
}

void DebugText::setScale(double n) {
  if (!layer_) return;
  layer_->setScaleX(n);
  layer_->setScaleY(n);
}

// The run is passed to print as one value and so becomes a single line; a len of 0 or less adds an
// empty one.
void DebugText::printLine(const std::string& sign, int len) {
  std::string s;
  for (int i = 0; i < len; ++i) s += sign;
  print(s);
}

void DebugText::printTexts(const std::vector<std::string>& texts) {
  // Without a layer the line is neither kept nor written to the trace.
  if (!layer_) return;
  std::string line;
  for (std::size_t i = 0; i < texts.size(); ++i) line += (i ? " " : "") + texts[i];
  rt::native::DebugLog::write(line);  // the trace, for scripts and tests
  lines_.push_back(line);
  while (lines_.size() > MAX_LINES) lines_.pop_front();
  refresh();
}

void DebugText::refresh() {
  std::string all;
  for (std::size_t i = 0; i < lines_.size(); ++i) all += (i ? "\n" : "") + lines_[i];
  // Measure in a wide box, then fit the box to the text.
  field_->setBoxSize(4000, 4000);
  field_->setText(all);
  double w = field_->textWidth() + 10, h = field_->textHeight() + 30;
  field_->setBoxSize(w, h);
  backdrop_->graphics().clear();
  backdrop_->graphics().beginFill(0xFFFFFF, 1);
  backdrop_->graphics().drawRect(0, 0, w, h);
  backdrop_->graphics().endFill();
  backdrop_->setVisible(true);
  field_->setVisible(true);
}

void DebugText::onBackdropClick(rt::Event&) {
  lines_.clear();
  field_->setText("");
  backdrop_->setVisible(false);
  field_->setVisible(false);
}

void DebugText::reset() {
  // Detach through each object's own parent before the references go; otherwise the display list
  // would still hold a backdrop whose listener captured this object.
  if (backdrop_ && backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_.get());
  if (field_ && field_->parent()) field_->parent()->removeChild(field_.get());
  backdrop_.reset();
  field_.reset();
  layer_ = nullptr;
  lines_.clear();
}

}  // namespace shell::qrm::myTools::debug
