// One frame of the fish shooting at its busiest: eight fish with their words,
// shells in flight, the sea's waves, the clock, the gauge and the score, ticked
// and rendered. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/skarnow/Bullet.h"
#include "games/skarnow/Fish.h"
#include "games/skarnow/GameSingleton.h"
#include "games/skarnow/Kva_skarnow.h"
#include "games/skarnow/SceneGame.h"
#include "games/skarnow/ShowFishVO.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::skarnow::Bullet;
using games::skarnow::Fish;
using games::skarnow::GameSingleton;
using games::skarnow::SceneGame;

// Starts the game with eight words, waits until play is on, then fills the water and times plain
// frames. Fish and shells live in static lists that the game changes as it runs, so arrange tops
// them up through the game's own events rather than building them directly. The timing loop
// repeats that at intervals with the clock stopped, and between those calls the scene runs freely.
// The constructor aborts if play does not start, which lets the later code use the scene
// unchecked.
struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::skarnow::Kva_skarnow> game;

  Busy() {
    if (!rt::assets::Library::hasClass("skn.scene_game") && !bench::loadGameLibraries("skarnow")) std::abort();
    runtime.stage().addChild(host);
    game = rt::make<games::skarnow::Kva_skarnow>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    auto& words = GameSingleton::I()->wordList;
    for (const char* w : {"pencil", "ruler", "sharpener", "crayon", "storybook", "schoolbag", "eraser", "notebook"}) {
      auto vo = rt::make<games::wordkit::word::WordVO>();
      vo->english = w;
      words.push_back(vo);
    }
    framework::manager::GameController::I()->showScene<SceneGame>();
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    // The scene pointer is tested first because the cast gives null until the game scene is the
    // current one.
    for (int i = 0; i < 200 && !(scene() && scene()->playing()); ++i) runtime.stepFrame();
    if (!scene() || !scene()->playing()) std::abort();
    arrange();
  }
  ~Busy() {
    // The game is shut down while the stage and renderer still exist; the members are destroyed
    // after this body ends.
    game->destroy();
    host->removeChild(game.get());
    framework::vo::AppVO::ROOT = nullptr;
    framework::vo::AppVO::STAGE = nullptr;
  }
  SceneGame* scene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

  // Eight fish across the water and three shells in flight; play stays on.
  void arrange() {
    SceneGame* s = scene();
    s->queVO = nullptr;  // hits push back, nothing clears the water
    s->timer->setCurTime(0);
    rt::Value wave = rt::Value::list();
    // Adds just the missing fish: with five left, i runs from 5 to 7 and the first argument
    // becomes 3, 1, 2. With eight or more, the wave stays empty and is still sent.
    for (std::size_t i = Fish::list.size(); i < 8; ++i)
      wave.push(rt::Value(rt::make<games::skarnow::ShowFishVO>(static_cast<int>(i % 3) + 1, rt::Point{0, 0}, 6)));
    framework::event::GameEventDispatcher::send(GameSingleton::SHOW_FISH, wave);
    // Survivors are placed again along with the newcomers, on a diagonal from (560, 170) for the
    // first to (980, 562) for the eighth, inside the 1024 by 768 stage.
    for (std::size_t i = 0; i < Fish::list.size(); ++i) {
      auto& f = Fish::list[i];
      f->setPosition({560 + 60.0 * static_cast<double>(i), 170 + 56.0 * static_cast<double>(i)});
      // High enough that hits between two calls should not use it up.
      f->hp = 1000000;
    }
    // Each send has to put its shell in the list before it returns, since the size both ends the
    // loop and sets the angle. From an empty list the rotations are -20, -35 and -50; with two
    // still flying, just -50 is added.
    while (Bullet::list.size() < 3) {
      rt::Value d = rt::Value::map();
      d.set("rotation", rt::Value(-20.0 - 15 * static_cast<double>(Bullet::list.size())));
      d.set("power", rt::Value(100));
      framework::event::GameEventDispatcher::send(GameSingleton::SHOOT, d);
    }
  }
};

void BM_BusiestFrame(benchmark::State& state) {
  Busy b;
  int n = 0;
  for (auto _ : state) {
    // The first refill comes on the 30th iteration, and the pause keeps its cost out of the frame
    // time.
    if (++n % 30 == 0) {
      state.PauseTiming();
      b.arrange();
      state.ResumeTiming();
    }
    b.runtime.stepFrame();
  }
  // Read after the loop but before the fixture is torn down, so these are the numbers left at the
  // end, which can be below eight and three.
  state.counters["fish"] = static_cast<double>(Fish::list.size());
  state.counters["shells"] = static_cast<double>(Bullet::list.size());
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/skarnow_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
