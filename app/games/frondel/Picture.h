#pragma once
// One level's picture on "frd.picture<id>", origin at its top-left. The play
// shows two of the same level: the plain picture and the enlarged copy, which
// alone carries the numbers. Pooled by level, so a replay reuses both.
#include <vector>

#include "framework/display/ui/UIGameBase.h"
#include "games/frondel/WordItem.h"

namespace games::frondel {

class Picture : public framework::display::ui::UIGameBase {
 public:
  explicit Picture(int id);
  void build() override;

  const int id;
  // The numbers placed on this picture, in placing order.
  std::vector<rt::Ref<WordItem>> itemList;

  // Unscaled size, in picture units.
  double pictureWidth() const { return w_; }
  double pictureHeight() const { return h_; }

  // Puts one number for each value, in order, at least 50 units from the
  // edges and 100 from each other; the numbers of before go back first.
  void createNumbers(const std::vector<int>& list);
  // Every number back to its pool, and the list emptied, so none is pooled twice.
  void removeNumbers();
  // Numbers back, off the display, itself back into the pool under its id.
  void dispose() override;
  void destory() override;

 private:
  double w_ = 0, h_ = 0;
};

}  // namespace games::frondel
