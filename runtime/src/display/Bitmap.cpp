#include "rt/display/Bitmap.h"

namespace rt {

Bitmap::Bitmap(Ref<BitmapData> data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing) {}

void Bitmap::setBitmapData(Ref<BitmapData> d) {
  if (d == data_) return;
  data_ = std::move(d);
  invalidate(DirtyContent);
}

Rectangle Bitmap::contentBounds(bool) const { return data_ ? data_->rect() : Rectangle{}; }

// Bitmaps take the pointer over their whole rectangle.
bool Bitmap::hitContent(double lx, double ly, bool) const { return data_ && data_->rect().contains(lx, ly); }

}  // namespace rt
