#include "games/glenquist/GameSingleton.h"

#include "framework/utils/GameObjectPool.h"
#include "framework/utils/GameObjectPoor2.h"
#include "framework/utils/MyMaths.h"
#include "games/glenquist/CardCn.h"
#include "games/glenquist/Config.h"
#include "games/glenquist/Picture.h"

namespace games::glenquist {

using framework::utils::MyMaths;

GameSingleton::GameSingleton() : wordkit::WordState(config().defaultBook) {}

rt::Ref<CardCn> GameSingleton::getCardCn() { return framework::utils::GameObjectPool::getObject<CardCn>(); }

rt::Ref<Picture> GameSingleton::getPicture() {
  // Uniform over the pictures other than the last one, drawn in one go: the
  // same choice as drawing again until it differs, without the loop.
  int id;
  if (lastPicID >= 1 && lastPicID <= pictureCount) {
    id = static_cast<int>(MyMaths::getRandom(1, pictureCount - 1, true));
    if (id >= lastPicID) ++id;
  } else {
    id = static_cast<int>(MyMaths::getRandom(1, pictureCount, true));
  }
  lastPicID = id;
  return framework::utils::GameObjectPoor2::getObject<Picture>(rt::Value(id), Picture::skinOf(id), id);
}

}  // namespace games::glenquist
