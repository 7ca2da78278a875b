// One frame of the block-grid puzzle at its busiest: the fullest board (level 3,
// 47 blocks) in the middle of its biggest move (its bottom row answered away, so
// nearly every block falls), the cat on its way down, the right-answer effect and
// the score counting up, ticked and rendered. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/nubbick/GameSingleton.h"
#include "games/nubbick/Kva_nubbick.h"
#include "games/nubbick/SceneGame.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::nubbick::BoardModel;
using games::nubbick::CellPos;
using games::nubbick::GameSingleton;
using games::nubbick::SceneGame;

constexpr int LEVEL = 3;

struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::nubbick::Kva_nubbick> game;
  CellPos biggest{};

  Busy() {
    if (!rt::assets::Library::hasClass("nbk.scene_game") && !bench::loadGameLibraries("nubbick")) std::abort();
    runtime.stage().addChild(host);
    game = rt::make<games::nubbick::Kva_nubbick>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    GameSingleton::I()->curLevel = LEVEL;
    framework::manager::GameController::I()->showScene<SceneGame>();
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    for (int i = 0; i < 200 && !GameSingleton::I()->canClickGrid; ++i) runtime.stepFrame();
    if (!scene() || !GameSingleton::I()->canClickGrid) std::abort();
    // The clearing that sets the most in motion.
    std::size_t most = 0;
    const BoardModel& start = scene()->map->model();
    for (const CellPos& p : start.clearable()) {
      BoardModel b = start;
      b.tap(p.row, p.col);
      games::nubbick::Move m = b.killGrids();
      if (!m.exited && m.falls.size() + m.steps.size() >= most) {
        most = m.falls.size() + m.steps.size();
        biggest = p;
      }
    }
    arrange();
  }
  ~Busy() {
    game->destroy();
    host->removeChild(game.get());
    framework::vo::AppVO::ROOT = nullptr;
    framework::vo::AppVO::STAGE = nullptr;
  }
  SceneGame* scene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

  // The level afresh and its biggest clearing started.
  void arrange() {
    SceneGame* s = scene();
    s->doReset();
    runtime.stepFrame();
    std::string before = s->map->model().key();
    rt::Point p = s->map->index2position({static_cast<double>(biggest.row), static_cast<double>(biggest.col)});
    runtime.stage().pointerDown(p.x, p.y);
    runtime.stage().pointerUp(p.x, p.y);
    if (s->queBox->visible()) {
      // A bottom-row group: the right choice clears it.
      for (std::size_t i = 0; i < s->queBox->txtList.size(); ++i)
        if (s->queBox->txtList[i]->text() == std::to_string(s->queBox->queVO.answer)) {
          rt::Rectangle r = s->queBox->btnList[i]->content->getBounds(&runtime.stage());
          runtime.stage().pointerDown(r.x + r.width / 2, r.y + r.height / 2);
          runtime.stage().pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        }
    }
    if (s->map->model().key() == before) std::abort();
  }
};

void BM_BusiestFrame(benchmark::State& state) {
  Busy b;
  int n = 0;
  for (auto _ : state) {
    if (++n % 8 == 0) {
      state.PauseTiming();
      b.arrange();
      state.ResumeTiming();
    }
    b.runtime.stepFrame();
  }
  state.counters["blocks"] = 47;
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/nubbick_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
