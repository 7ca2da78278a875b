/*
 * Lays out the board of one race: build() measures the cells, init() places tiles and pieces, and
 * sortPlayer() orders the pieces by depth. The tiles and pieces are also held by the nodes and
 * players of GameVO, so dispose() has to clear them there as well as in the two containers. GameVO
 * needs its mapVO before build(), because the cell size that init() uses is worked out there.
 */
#include "games/hoddrim/display/Map.h"

#include <algorithm>

#include "framework/manager/GameManager.h"
#include "framework/utils/GameObjectPoor2.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/display/Grid.h"
#include "games/hoddrim/display/Player.h"
#include "games/hoddrim/vo/GameVO.h"

namespace games::hoddrim::display {

using vo::GameVO;

void Map::build() {
  UIGameBase::build();
  containerPlayer = child<rt::DisplayObjectContainer>("containerPlayer");
  containerGrid = child<rt::DisplayObjectContainer>("containerGrid");
  // The board's picture and its tiles stand still for a whole race: each drawn as one picture.
  containerGrid->setCacheAsBitmap(true);
  child<rt::DisplayObject>("bg")->setCacheAsBitmap(true);
  range_ = framework::manager::GameManager::getBoundsByClip(child<rt::DisplayObject>("range"));
  // The check for positive counts keeps the division from running on an empty board; dx_ and dy_
  // then keep their values.
  const rt::Ref<vo::MapVO>& m = GameVO::I()->mapVO;
  if (m && m->col() > 0 && m->row() > 0) {
    dx_ = range_.width() / m->col();
    dy_ = range_.height() / m->row();
  }
}

void Map::init() {
  rt::Ref<GameVO> g = GameVO::I();
  rt::Ref<GameSingleton> s = GameSingleton::I();
  if (g->mapVO)
    for (const rt::Ref<vo::NodeVO>& node : g->mapVO->road) {
      // Each position lies 20 units inside its cell. With dx_ = 60, column 3 gives bLeft + 20 +
      // 180. The node keeps the result, and Player walks between these stored positions.
      node->position = {range_.bLeft + 20 + node->col * dx_, range_.bUp + 20 + node->row * dy_};
      rt::Ref<Grid> tile = s->getGrid(node->type);
      tile->setPosition(node->position);
      containerGrid->addChild(tile->content);
      node->grid = tile;
    }
  // Added from last to first, so where pieces overlap on the start cell the first participant lies
  // on top.
  for (auto it = g->playerList.rbegin(); it != g->playerList.rend(); ++it) {
    rt::Ref<Player> piece = s->getPlayer((*it)->id);
    piece->init();
    containerPlayer->addChild(piece->content);
    (*it)->player = piece;
  }
}

void Map::sortPlayer(int step) {
  // Sorts a copy, since setChildIndex changes the container's own list during the second loop.
  std::vector<rt::DisplayObject*> pieces;
  for (const auto& c : containerPlayer->children()) pieces.push_back(c.get());
  // A stable sort leaves pieces at equal height in their present order, so they don't swap places
  // from call to call.
  std::stable_sort(pieces.begin(), pieces.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
  for (std::size_t i = 0; i < pieces.size(); ++i) containerPlayer->setChildIndex(pieces[i], static_cast<int>(i));
  const auto& list = GameVO::I()->playerList;
  // The default step of -1 fails this test and leaves the plain order by height.
  if (step >= 0 && step < static_cast<int>(list.size()) && list[static_cast<std::size_t>(step)]->player) {
    rt::DisplayObject* top = list[static_cast<std::size_t>(step)]->player->content.get();
    if (top->parent() == containerPlayer) containerPlayer->setChildIndex(top, containerPlayer->numChildren() - 1);
  }
}

void Map::dispose() {
  rt::Ref<Map> keep(this);
  if (GameVO::exists()) {
    rt::Ref<GameVO> g = GameVO::I();
    if (g->mapVO)
      for (const rt::Ref<vo::NodeVO>& node : g->mapVO->road) {
        // The node lets go of its tile before the tile is pooled, so a later race can't reach it
        // through this road.
        if (node->grid) std::exchange(node->grid, nullptr)->dispose();
      }
    for (const rt::Ref<vo::PlayerVO>& p : g->playerList) {
      if (p->player) p->player->dispose();
      p->player = nullptr;
    }
  }
  // Whatever is left on the board (a view laid for another race) goes too.
  for (rt::DisplayObjectContainer* c : {containerGrid, containerPlayer})
    while (c->numChildren() > 0) {
      // Taken from the end and held by a reference, because disposing its wrapper may already take
      // it off the container. If it is still there, the next lines remove it; otherwise the loop
      // would not end.
      rt::Ref<rt::DisplayObject> o(c->getChildAt(c->numChildren() - 1));
      if (auto* w = UIGameBase::selfOf(o.get())) rt::Ref<UIGameBase>(w)->dispose();
      if (o->parent() == c) c->removeChild(o.get());
    }
  if (content && content->parent()) content->parent()->removeChild(content.get());
  framework::utils::GameObjectPoor2::disposeObject(rt::Ref<rt::Object>(this), rt::Value(id));
}

}  // namespace games::hoddrim::display
