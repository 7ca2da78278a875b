/*
 * Keeps a level's artwork together with the numbers laid over it. build() measures the art, and
 * createNumbers() spreads items within that size. The items later return to their pool through
 * removeNumbers(), or end together with the picture in destory().
 */
#include "games/frondel/Picture.h"

#include <string>

#include "framework/utils/GameObjectPoor2.h"
#include "framework/utils/MyMaths.h"
#include "games/frondel/GameSingleton.h"
#include "games/frondel/NumberPlacer.h"

namespace games::frondel {

using framework::utils::MyMaths;

Picture::Picture(int id) : UIGameBase("frd.picture" + std::to_string(id)), id(id) {}

void Picture::build() {
  UIGameBase::build();
  content->setMouseEnabled(false);
  content->setMouseChildren(false);
  // Measured before any number is placed: the art alone.
  rt::Rectangle r = content->getRect(content.get());
  // Measured from the origin to the far edge, not as the width of the bounds: art spanning 10 to
  // 410 counts as 410, so placed points share the picture's own coordinates.
  w_ = r.right();
  h_ = r.bottom();
}

void Picture::createNumbers(const std::vector<int>& list) {
  removeNumbers();
  auto points = NumberPlacer::place(w_, h_, list.size(),
                                    [](int lo, int hi) { return static_cast<int>(MyMaths::getRandom(lo, hi, true)); });
  rt::Ref<GameSingleton> g = GameSingleton::I();
  for (std::size_t i = 0; i < list.size(); ++i) {
    rt::Ref<WordItem> item = g->getWordItem();
    item->init(list[i]);
    item->setPosition(points[i]);
    addChild(item->content);
    itemList.push_back(std::move(item));
  }
}

void Picture::removeNumbers() {
  // Moved out first, so itemList is already empty while the items are being disposed.
  std::vector<rt::Ref<WordItem>> items = std::move(itemList);
  itemList.clear();
  for (auto& item : items) item->dispose();
}

void Picture::dispose() {
  rt::Ref<Picture> self(this);
  removeNumbers();
  MyMaths::remove(content.get());
  // Comes last, when the numbers and the display link are gone, because from here the pool may
  // hand this picture out again.
  framework::utils::GameObjectPoor2::disposeObject(self, rt::Value(id));
}

void Picture::destory() {
  if (destored) return;
  // Ended for good (the game's pools are emptied): its numbers end with it.
  std::vector<rt::Ref<WordItem>> items = std::move(itemList);
  itemList.clear();
  for (auto& item : items) item->destory();
  UIGameBase::destory();
}

}  // namespace games::frondel
