/*
 * Builds each wave as a list of records, sends it out as one event and then arms a heartbeat that
 * calls wave() again, so the chain keeps itself going until destory() sets the flag that stops it.
 * The constructor runs the first wave itself, so SHOW_FISH goes out before the owner holds a
 * reference to the creator. The pause state is kept in a flag of its own because the timer is
 * replaced with every wave.
 */
#include "games/skarnow/FishCreator.h"

#include <cmath>

#include "framework/event/GameEventDispatcher.h"
#include "framework/utils/Guarded.h"
#include "framework/utils/MyMaths.h"
#include "framework/vo/AppVO.h"
#include "games/skarnow/GameSingleton.h"
#include "games/skarnow/ShowFishVO.h"

namespace games::skarnow {

using framework::utils::MyMaths;

FishCreator::FishCreator(const framework::data::Bounds& b) : bounds(b) { wave(); }

FishCreator::~FishCreator() { endTimer(); }

void FishCreator::setPause(bool v) {
  pause_ = v;
  if (timer) timer->setPause(v);
}

void FishCreator::destory() {
  destoryed_ = true;
  endTimer();
}

void FishCreator::endTimer() {
  if (timer) {
    timer->destory();
    // Held until the next wave: this may run inside the old heartbeat's own
    // tick, which still touches itself after its handler returns.
    retired_ = std::move(timer);
  }
}

void FishCreator::wave() {
  if (destoryed_) return;
  endTimer();
  // The same list object goes out with every wave, so a receiver has to read it before the next
  // wave clears it.
  list.asList().clear();
  auto rnd = [](double a, double b) { return static_cast<int>(MyMaths::getRandom(a, b, true)); };
  // Here count is the number of the wave being built: waves 1 to 9 bring one fish, 10 to 19 one or
  // two, later ones one to three.
  int n = count < 10 ? 1 : count < 20 ? rnd(1, 2) : rnd(1, 3);
  struct Row {
    int kind;
    int y;
  };
  std::vector<Row> rows;
  if (n == 1) {
    int kind = count <= 2 ? count : rnd(1, 3);
    rows.push_back({kind, rnd(bounds.bUp, bounds.bDown)});
  } else if (n == 2) {
    rows.push_back({2, rnd(bounds.bUp, bounds.centerY() - 30)});
    rows.push_back({1, rnd(bounds.centerY() + 30, bounds.bDown)});
  } else {
    // With bUp 0 and a height of 300, d is 100 and the lanes are 0 to 80, 120 to 180 and 220 to
    // 300, so start points in neighbouring lanes lie at least 40 apart.
    int d = static_cast<int>(std::floor(bounds.height() / 3));
    rows.push_back({3, rnd(bounds.bUp, bounds.bUp + d - 20)});
    rows.push_back({2, rnd(bounds.bUp + d + 20, bounds.bUp + 2 * d - 20)});
    rows.push_back({1, rnd(bounds.bUp + 2 * d + 20, bounds.bDown)});
  }
  for (const Row& r : rows) {
    double x = framework::vo::AppVO::STAGE_WIDTH + rnd(100, 150);
    list.push(rt::Value(rt::make<ShowFishVO>(r.kind, rt::Point{x, static_cast<double>(r.y)}, rnd(4, 10))));
  }
  ++count;
  // Not pinned here: the first wave runs inside the constructor.
  framework::event::GameEventDispatcher::send(GameSingleton::SHOW_FISH, list);
  // A handler of the event may have called destory(); arming a timer after that would restart the
  // chain.
  if (destoryed_) return;
  timer = rt::make<framework::utils::Heartbeat>(rnd(2, 4), framework::utils::guard(this, [this] { wave(); }));
  timer->setPause(pause_);
}

}  // namespace games::skarnow
