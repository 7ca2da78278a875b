// One frame of the idiom grid at its busiest: the largest grid (8 rows of 10,
// 22 cells) at the hardest level (15 tiles), a tile dragged across the grid,
// score flights rising, the score counting and the clock, ticked and
// rendered. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/quillop/GameSingleton.h"
#include "games/quillop/Kva_quillop.h"
#include "games/quillop/scene/SceneGame.h"
#include "games/quillop/vo/MapData.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::quillop::GameSingleton;
using games::quillop::scene::SceneGame;

struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::quillop::Kva_quillop> game;
  rt::Point from, to;
  int step = 0, round_ = 0;

  Busy() {
    if (!rt::assets::Library::hasClass("qlp.scene_game") && !bench::loadGameLibraries("quillop")) std::abort();
    runtime.seed(39);
    runtime.stage().addChild(host);
    game = rt::make<games::quillop::Kva_quillop>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    GameSingleton::I()->difficulty = 3;
    GameSingleton::I()->mapVO = games::quillop::vo::MapData::makeMap(games::quillop::vo::builtInPuzzles().at(39));
    framework::manager::GameController::I()->showScene<SceneGame>();
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    for (int i = 0; i < 200 && !(scene() && scene()->playing()); ++i) runtime.stepFrame();
    if (!scene() || !scene()->playing() || scene()->ansList.size() != 15) std::abort();
    // The last tile, picked up: it crosses the grid back and forth while held.
    auto& tile = *scene()->ansList.back();
    from = tile.content->parent()->localToGlobal(tile.position());
    to = {120, 400};
    runtime.stage().pointerDown(from.x, from.y);
  }
  ~Busy() {
    runtime.stage().pointerUp(from.x, from.y);
    game->destroy();
    host->removeChild(game.get());
    framework::vo::AppVO::ROOT = nullptr;
    framework::vo::AppVO::STAGE = nullptr;
  }
  SceneGame* scene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

  // Every second a right and a wrong drop's flights (about five rise at a
  // time, faster than a child drops), the score counting again, the clock full.
  void arrange() {
    SceneGame* s = scene();
    s->timer->setCurTime(60);
    for (int i = 0; i < 2; ++i) {
      auto& q = *s->queList[static_cast<std::size_t>((round_ * 2 + i) % 7)];
      framework::manager::GameController::I()->showScoreEffect(s->content.get(), i ? -50 : 100, q.position());
    }
    ++round_;
    s->uiScore->setScore(s->uiScore->score == 0 ? 1500 : 0, 0, true, 1);
  }
  void frame() {
    double t = 0.5 - 0.5 * std::cos(step++ * 0.15);
    runtime.stage().pointerMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    runtime.stepFrame();
  }
};

void BM_BusiestFrame(benchmark::State& state) {
  Busy b;
  b.arrange();
  int n = 0;
  for (auto _ : state) {
    if (++n % 24 == 0) {
      state.PauseTiming();
      b.arrange();
      state.ResumeTiming();
    }
    b.frame();
  }
  state.counters["cells"] = static_cast<double>(b.scene()->queList.size());
  state.counters["tiles"] = static_cast<double>(b.scene()->ansList.size());
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/quillop_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
