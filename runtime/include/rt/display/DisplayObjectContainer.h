#pragma once
#include <climits>
#include <vector>

#include "rt/display/InteractiveObject.h"

namespace rt {

class DisplayObjectContainer : public InteractiveObject {
 public:
  ~DisplayObjectContainer() override;

  // addChild re-parents a child that has a parent. Returns the child.
  DisplayObject* addChild(Ref<DisplayObject> child);
  DisplayObject* addChildAt(Ref<DisplayObject> child, int index);
  // The removed child, kept alive by the returned Ref.
  Ref<DisplayObject> removeChild(DisplayObject* child);
  Ref<DisplayObject> removeChildAt(int index);
  // end is clamped to the last child.
  void removeChildren(int begin = 0, int end = INT_MAX);
  DisplayObject* getChildAt(int index) const;
  DisplayObject* getChildByName(const std::string& name) const;
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(DisplayObject* child, int index);
  void swapChildren(DisplayObject* a, DisplayObject* b);
  bool contains(const DisplayObject* o) const;  // self or a descendant
  int numChildren() const { return static_cast<int>(children_.size()); }
  const std::vector<Ref<DisplayObject>>& children() const { return children_; }

  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  bool tabChildren() const { return false; }

  std::string className() const override { return "DisplayObjectContainer"; }

 protected:
  void stageChanged(Stage* oldStage, Stage* newStage) override;
  // Inserts without dispatching "added" (used while a clip is being constructed,
  // before anyone can hold a reference to it).
  void insertChildSilently(Ref<DisplayObject> child, int index);

 private:
  std::vector<Ref<DisplayObject>> children_;
  bool mouseChildren_ = true;
};

}  // namespace rt
