/*
 * Draws the board kept by BoardModel and plays its moves. A tap is turned into a cell, the model
 * judges it, and the answer goes out as an event. killGrids() takes the complete move from the
 * model, updates the blocks and plays the cat's steps in turn until finish() reports the outcome.
 * gridList_ holds the blocks row by row, and chain_ lets callbacks of an abandoned move recognise
 * that they are out of date.
 */
#include "games/nubbick/Map.h"

#include <cmath>

#include "framework/utils/MyMaths.h"
#include "framework/vo/AppVO.h"
#include "games/nubbick/GameSingleton.h"

namespace games::nubbick {

using framework::vo::AppVO;
namespace {
constexpr int ROWS = BoardModel::ROWS;
constexpr int COLS = BoardModel::COLS;
}  // namespace

Map::Map(MapVO mapVO, framework::data::Bounds bounds)
    : UIGameBase(nullptr), mapVO_(std::move(mapVO)), bounds_(bounds) {}

void Map::build() {
  UIGameBase::build();
  addListener(content, rt::MouseEvent::CLICK, &Map::onTap);
  initMap();
}

Grid* Map::grid(int row, int col) const {
  // Off the board, in an empty cell and after clearBoard() the answer is nullptr.
  if (row < 0 || row >= ROWS || col < 0 || col >= COLS || gridList_.empty()) return nullptr;
  return gridList_[static_cast<std::size_t>(row * COLS + col)].get();
}

rt::Point Map::index2position(const rt::Point& p) const {
  // An index point carries the row in x and the column in y, so the two cross over here. Adding
  // 0.5 gives the centre: with bLeft 0 and cells 80 wide, column 2 lies at 200.
  return {bounds_.bLeft + (p.y + 0.5) * cellW_, bounds_.bUp + (p.x + 0.5) * cellH_};
}

rt::Point Map::position2index(const rt::Point& p) const {
  return {std::trunc((p.y - bounds_.bUp) / cellH_), std::trunc((p.x - bounds_.bLeft) / cellW_)};
}

void Map::initMap() {
  cellW_ = bounds_.width() / (mapVO_.col > 0 ? mapVO_.col : COLS);
  // A map without a size of its own falls back to the model's fixed rows and columns.
  cellH_ = bounds_.height() / (mapVO_.row > 0 ? mapVO_.row : ROWS);
  model_ = BoardModel(mapVO_);
  gridList_.assign(ROWS * COLS, nullptr);
  rt::Ref<GameSingleton> g = GameSingleton::I();
  for (int r = 0; r < ROWS; ++r)
    for (int c = 0; c < COLS; ++c) {
      const Cell& cell = model_.cell(r, c);
      if (!cell.block()) continue;
      rt::Ref<Grid> b = g->getGrid(cell.color * 10 + cell.direction);
      b->setPosition(index2position({static_cast<double>(r), static_cast<double>(c)}));
      b->init(r, c);
      addChild(b->content);
      gridList_[static_cast<std::size_t>(r * COLS + c)] = b;
    }
  CellPos cat = model_.cat();
  if (cat.row >= 0) {
    dudu = g->getDudu();
    dudu->setPosition(index2position({static_cast<double>(cat.row), static_cast<double>(cat.col)}));
    dudu->init(cat.row, cat.col);
    // Drawn above every block.
    addChild(dudu->content);
  }
}

void Map::onTap(rt::MouseEvent&) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  if (!g->canClickGrid) return;
  rt::Ref<rt::DisplayObjectContainer> root = AppVO::ROOT.lock();
  if (!root) return;
  rt::Point cell = position2index({root->mouseX(), root->mouseY()});
  int r = static_cast<int>(cell.x), c = static_cast<int>(cell.y);
  if (r < 0 || r >= ROWS || c < 0 || c >= COLS) return;
  rt::Ref<Map> self(this);
  switch (model_.tap(r, c)) {
    case BoardModel::Tap::Question: dispatch(GameSingleton::SHOW_QUESTION); break;
    case BoardModel::Tap::Clear: {
      rt::Value list = rt::Value::list();
      for (const CellPos& p : model_.group()) list.push(rt::Value(rt::Ref<Grid>(grid(p.row, p.col))));
      dispatch(GameSingleton::KILL_GRIDS, list);
      break;
    }
    case BoardModel::Tap::None: break;
  }
}

void Map::killGrids() {
  rt::Ref<Map> self(this);
  // Gives this move its own number. A listener to ADD_SCORE may reset or destroy the board, and
  // clearBoard() raises chain_ too, so a mismatch after the dispatch ends the move here.
  unsigned chain = ++chain_;
  dispatch(GameSingleton::ADD_SCORE, rt::Value(static_cast<int>(model_.group().size())));
  if (chain != chain_ || destored) return;
  move_ = model_.killGrids();
  moving_ = true;
  // Cleared blocks go first, since a falling block may land in a slot they held.
  for (const CellPos& p : move_.cleared) {
    rt::Ref<Grid>& slot = gridList_[static_cast<std::size_t>(p.row * COLS + p.col)];
    if (slot) slot->dispose();
    slot = nullptr;
  }
  for (const Fall& f : move_.falls) {
    rt::Ref<Grid> b = std::move(gridList_[static_cast<std::size_t>(f.from.row * COLS + f.from.col)]);
    if (!b) continue;
    b->onIndex(f.to.row, f.to.col);
    // The block tweens on its own while the list already has it in its new slot; the cat's steps
    // don't wait for it.
    b->move(index2position({static_cast<double>(f.to.row), static_cast<double>(f.to.col)}));
    gridList_[static_cast<std::size_t>(f.to.row * COLS + f.to.col)] = b;
  }
  playFrom(0);
}

void Map::playFrom(std::size_t i) {
  rt::Ref<Map> self(this);
  const unsigned chain = chain_;
  // Carries the number of the move it belongs to, so a late arrival can't advance a newer one.
  auto next = guard(this, [this, chain, i] {
    if (chain_ == chain) playFrom(i + 1);
  });
  for (; i < move_.steps.size(); ++i) {
    const CatStep& s = move_.steps[i];
    rt::Point to = index2position({static_cast<double>(s.at.row), static_cast<double>(s.at.col)});
    switch (s.kind) {
      case CatStep::Kind::Arrow:
        if (Grid* b = grid(s.at.row, s.at.col)) b->setHasArrow(false);
        // A fading arrow isn't waited for. The other steps return, and next resumes the loop at i
        // + 1.
        continue;
      case CatStep::Kind::Drop:
        dudu->onIndex(s.at.row, s.at.col);
        dudu->move(to, 0, next);
        return;
      case CatStep::Kind::Run:
        dudu->onIndex(s.at.row, s.at.col);
        dudu->run(to, next);
        return;
      case CatStep::Kind::Leave:
        // Keeps x and goes 80 px past the stage height: a height of 600 gives y = 680.
        dudu->move({dudu->x(), static_cast<double>(AppVO::STAGE_HEIGHT + 80)}, 0, next);
        return;
    }
  }
  finish();
}

void Map::finish() {
  // Cleared before the event, so listeners find the board at rest.
  moving_ = false;
  rt::Ref<Map> self(this);
  if (move_.exited) dispatch(GameSingleton::END_GAME, rt::Value(move_.passed));
  else dispatch(GameSingleton::END_CHECK);
}

void Map::clearBoard() {
  // Makes callbacks of the running move out of date before its blocks and cat go back to their
  // pools.
  ++chain_;
  moving_ = false;
  move_ = Move{};
  model_.clearGroup();
  for (rt::Ref<Grid>& b : gridList_)
    if (b) {
      // Moved out first, so the slot no longer refers to the block once it is in the pool.
      rt::Ref<Grid> k = std::move(b);
      k->dispose();
    }
  gridList_.clear();
  if (dudu) {
    rt::Ref<Dudu> d = std::move(dudu);
    d->dispose();
  }
}

void Map::reset() {
  rt::Ref<Map> self(this);
  // Must come before initMap(), which overwrites gridList_ and the cat without disposing of them.
  clearBoard();
  initMap();
}

void Map::destory() {
  if (destored) return;
  rt::Ref<Map> self(this);
  clearBoard();
  UIGameBase::destory();
}

}  // namespace games::nubbick
