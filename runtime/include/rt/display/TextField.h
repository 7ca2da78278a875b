#pragma once
#include <memory>
#include <string>

#include "rt/display/InteractiveObject.h"
#include "rt/display/TextFormat.h"

namespace rt {

namespace text {
class TextLayout;
}

enum class TextFieldAutoSize { None, Left, Center, Right };
enum class TextFieldType { Dynamic, Input };

// A text box. Text is laid out with Pango in a box of width x height with a
// 2 px gutter on every side; textWidth and textHeight measure the text alone.
class TextField : public InteractiveObject {
 public:
  static constexpr double GUTTER = 2;

  TextField();
  ~TextField() override;

  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  void appendText(const std::string& t) { setText(text_ + t); }

  const TextFormat& defaultTextFormat() const { return format_; }
  void setDefaultTextFormat(const TextFormat& f);
  // Applies to the whole text (the runtime keeps one format per field).
  void setTextFormat(const TextFormat& f) { setDefaultTextFormat(f); }
  TextFormat getTextFormat() const { return format_; }
  std::uint32_t textColor() const { return format_.color; }
  void setTextColor(std::uint32_t c);

  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v);
  bool multiline() const { return multiline_; }
  void setMultiline(bool v);
  TextFieldAutoSize autoSize() const { return autoSize_; }
  void setAutoSize(TextFieldAutoSize a);

  // The box (unscaled); width()/height() of DisplayObject are the scaled ones.
  double boxWidth() const { return boxW_; }
  double boxHeight() const { return boxH_; }
  void setBoxSize(double w, double h);
  // Setting width or height resizes the box (divided by the scale), not the scale.
  void setWidth(double w) override;
  void setHeight(double h) override;

  double textWidth() const;
  double textHeight() const;
  int numLines() const;

  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  TextFieldType type() const { return type_; }
  void setType(TextFieldType t) { type_ = t; }
  int maxChars() const { return maxChars_; }
  void setMaxChars(int n) { maxChars_ = n; }
  bool displayAsPassword() const { return password_; }
  void setDisplayAsPassword(bool v);
  bool border() const { return border_; }
  void setBorder(bool v) {
    border_ = v;
    invalidate(DirtyContent);
  }
  bool background() const { return background_; }
  void setBackground(bool v) {
    background_ = v;
    invalidate(DirtyContent);
  }
  std::uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::uint32_t c) {
    backgroundColor_ = c;
    invalidate(DirtyContent);
  }

  // The text as shown (password bullets, maxChars applied).
  std::string shownText() const;
  // Layout for the renderer, updated to the current text and box.
  text::TextLayout& layout() const;

  Rectangle contentBounds(bool withStroke) const override;
  bool hitContent(double lx, double ly, bool shape) const override;
  std::string className() const override { return "TextField"; }

 private:
  void changed();
  void applyAutoSize();
  std::string text_;
  TextFormat format_;
  bool wordWrap_ = false, multiline_ = false, selectable_ = true, password_ = false;
  bool border_ = false, background_ = false;
  std::uint32_t backgroundColor_ = 0xFFFFFF;
  TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
  TextFieldType type_ = TextFieldType::Dynamic;
  int maxChars_ = 0;
  double boxW_ = 100, boxH_ = 100;
  mutable std::unique_ptr<text::TextLayout> layout_;
  mutable bool layoutStale_ = true;
};

}  // namespace rt
