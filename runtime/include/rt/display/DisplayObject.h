#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rt/core/Geom.h"
#include "rt/display/Filter.h"
#include "rt/events/EventDispatcher.h"

namespace rt {

class DisplayObjectContainer;
class Stage;

// What changed on a node since it was last drawn; the renderer clears them.
enum Dirty : unsigned {
  DirtyTransform = 1u << 0,  // x, y, scale, rotation
  DirtyContent = 1u << 1,    // graphics, text, bitmap pixels, clip frame
  DirtyLook = 1u << 2,       // alpha, visible, filters, mask
  DirtyChildren = 1u << 3,   // child list or order
  DirtyDescendant = 1u << 4  // something below changed
};

// Opaque per-node data the renderer keeps (cached rasters, last drawn bounds).
struct RenderCache {
  virtual ~RenderCache() = default;
};

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  double rotation() const { return rotation_; }
  void setRotation(double degrees);  // kept in -180..180
  double alpha() const { return alpha_; }
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Transformed bounds in the parent's space; setting changes the scale.
  double width() const;
  double height() const;
  // Virtual so a text field can resize its box instead of scaling.
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  DisplayObjectContainer* parent() const { return parent_; }
  Stage* stage() const;
  // The top-most ancestor (the stage when on stage).
  DisplayObject* root() const;

  // Matrix of this object in its parent's space.
  Matrix localMatrix() const;
  void setLocalMatrix(const Matrix& m);
  // Matrix from this object's space to the stage (or to its top-most ancestor).
  Matrix concatenatedMatrix() const;

  // Bounds of this object's content, in targetSpace (null: own space).
  // getBounds counts strokes, getRect does not. Hidden children count.
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  Rectangle getRect(const DisplayObject* targetSpace) const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // The pointer in this object's space.
  double mouseX() const;
  double mouseY() const;

  // x and y are stage coordinates. shapeFlag: the drawn shape instead of the bounds.
  bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
  // Stage-space bounds overlap.
  bool hitTestObject(const DisplayObject* other) const;

  DisplayObject* mask() const { return mask_.get(); }
  void setMask(DisplayObject* m);
  // The object this one masks, if any.
  DisplayObject* maskedBy() const { return maskOwner_; }
  const std::vector<Filter>& filters() const { return filters_; }
  void setFilters(std::vector<Filter> f);

  bool cacheAsBitmap() const { return cacheAsBitmap_; }
  void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

  // Linked class name when made from an asset library ("ui_map2"); empty otherwise.
  const std::string& symbolName() const { return symbol_; }
  void setSymbolName(std::string s) { symbol_ = std::move(s); }
  // Back reference to the wrapper that shows this object as its skin.
  Weak<Object> userData;

  // Content bounds in own space without children (shapes, text, bitmaps).
  virtual Rectangle contentBounds(bool withStroke) const;
  // Own content hit at a point in own space (not children).
  virtual bool hitContent(double lx, double ly, bool shape) const;
  // Class name for dumps.
  virtual std::string className() const { return "DisplayObject"; }

  EventDispatcher* eventParent() const override;

  // Renderer support.
  unsigned dirty() const { return dirty_; }
  void clearDirty() { dirty_ = 0; }
  void invalidate(unsigned what);
  std::unique_ptr<RenderCache> renderCache;

 protected:
  friend class DisplayObjectContainer;
  friend class Stage;
  virtual void setParentInternal(DisplayObjectContainer* p);
  // Delivers addedToStage / removedFromStage to this subtree.
  virtual void stageChanged(Stage* oldStage, Stage* newStage);

 private:
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool cacheAsBitmap_ = false;
  std::string name_;
  std::string symbol_;
  DisplayObjectContainer* parent_ = nullptr;
  Ref<DisplayObject> mask_;
  DisplayObject* maskOwner_ = nullptr;
  std::vector<Filter> filters_;
  unsigned dirty_ = DirtyTransform | DirtyContent | DirtyLook;
  bool staged_ = false;  // addedToStage delivered for the present connection
};

}  // namespace rt
