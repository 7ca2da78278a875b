#pragma once
#include <functional>
#include <string>

#include "rt/display/DisplayObjectContainer.h"

namespace rt {

class Sprite;

enum class StageScaleMode { NoScale, ShowAll, ExactFit, NoBorder };
enum class StageDisplayState { Normal, FullScreen, FullScreenInteractive };

// The root of the display tree, the place of hit testing and pointer tracking.
class Stage : public DisplayObjectContainer {
 public:
  Stage(int width, int height, double frameRate = 24);
  ~Stage() override;

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Changes the size (window resize, full screen); dispatches "resize".
  void setSize(int width, int height);
  int fullScreenWidth() const { return width_; }
  int fullScreenHeight() const { return height_; }
  double frameRate() const { return frameRate_; }
  void setFrameRate(double f) { frameRate_ = f; }
  StageScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(StageScaleMode m) { scaleMode_ = m; }
  // "TL", "T", ... ; kept as given.
  const std::string& align() const { return align_; }
  void setAlign(std::string a) { align_ = std::move(a); }
  StageDisplayState displayState() const { return displayState_; }
  void setDisplayState(StageDisplayState s) { displayState_ = s; }
  DisplayObject* focus() const { return focus_.get(); }
  void setFocus(DisplayObject* o) { focus_ = o == this ? nullptr : o; }  // null: the stage
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t c) {
    color_ = c;
    invalidate(DirtyContent);
  }

  // Input from the host, in stage pixels. Dispatches pointer events to the
  // top-most hit object (bubbling to the stage), then out/over, and click when
  // the release lands on the press target.
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  // Dispatches keyDown/keyUp to the focus or the stage. Returns false when a
  // listener prevented the default action.
  bool keyDown(unsigned keyCode, unsigned charCode = 0);
  bool keyUp(unsigned keyCode, unsigned charCode = 0);
  // Typing into the input field that has the focus (a press on an input field
  // gives it the focus, a press elsewhere takes it away): text is appended up
  // to the field's character limit, and the field dispatches "change". False
  // when no input field has the focus.
  bool textInput(const std::string& utf8);
  bool deleteBackward();
  bool editingText() const;

  double pointerX() const { return px_; }
  double pointerY() const { return py_; }
  bool pointerPressed() const { return pressed_; }

  // The top-most object that takes the pointer at a stage point (the stage when none).
  DisplayObject* hitTarget(double x, double y) const;
  // Every visible object under a stage point, top-most first, ignoring mouse flags.
  std::vector<DisplayObject*> objectsUnderPoint(double x, double y) const;

  // The one sprite being dragged (null when none).
  Sprite* dragTarget() const;
  void setDrag(Sprite* s, Point grabOffset, bool lockCenter, const Rectangle* bounds);
  void endDrag(Sprite* s);
  // The live stage on which s is being dragged, if any.
  static Stage* draggingStageOf(const Sprite* s);

  std::string className() const override { return "Stage"; }
  Rectangle contentBounds(bool withStroke) const override;
  bool hitContent(double lx, double ly, bool shape) const override;

 private:
  void updateDrag();
  void updateOver(DisplayObject* now);
  void dispatchMouse(DisplayObject* target, const char* type, DisplayObject* related = nullptr, bool bubbles = true);
  int width_, height_;
  double frameRate_;
  StageScaleMode scaleMode_ = StageScaleMode::NoScale;
  std::string align_ = "TL";
  StageDisplayState displayState_ = StageDisplayState::Normal;
  Weak<DisplayObject> focus_;
  std::uint32_t color_ = 0x000000;
  double px_ = 0, py_ = 0;
  bool pressed_ = false;
  // The stage itself is kept as a flag: no Weak of an object to itself.
  Weak<DisplayObject> downTarget_;
  Weak<DisplayObject> overTarget_;
  bool downStage_ = false, overStage_ = false;
  struct DragState {
    Weak<Sprite> target;
    Point offset;
    bool lockCenter = false;
    bool bounded = false;
    Rectangle bounds;
  } drag_;
};

}  // namespace rt
