/*
 * Puts a BitmapData into the display tree as a node, holding it through a Ref so that several
 * nodes can show the same pixels.
 */
#pragma once
#include "rt/display/BitmapData.h"
#include "rt/display/DisplayObject.h"

namespace rt {

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(Ref<BitmapData> data = nullptr, bool smoothing = true);
  BitmapData* bitmapData() const { return data_.get(); }
  void setBitmapData(Ref<BitmapData> d);
  bool smoothing() const { return smoothing_; }
  // Marks the content dirty even when s equals the present value.
  void setSmoothing(bool s) {
    smoothing_ = s;
    invalidate(DirtyContent);
  }
  Rectangle contentBounds(bool withStroke) const override;
  bool hitContent(double lx, double ly, bool shape) const override;
  std::string className() const override { return "Bitmap"; }

 private:
  Ref<BitmapData> data_;
  bool smoothing_;
};

}  // namespace rt
