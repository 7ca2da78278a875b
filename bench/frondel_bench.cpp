// One frame of the magnifier hunt at its busiest: the lens dragged across the
// picture, so the enlarged copy with its four numbers and the lens window move
// every frame, while a wrong answer's effect plays at the frame's centre, its
// score label rises from the lens and the score counts, with the clock
// running; ticked and rendered. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/frondel/GameSingleton.h"
#include "games/frondel/Kva_frondel.h"
#include "games/frondel/SceneGame.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::frondel::GameSingleton;
using games::frondel::SceneGame;

struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::frondel::Kva_frondel> game;

  Busy() {
    if (!rt::assets::Library::hasClass("frd.scene_game") && !bench::loadGameLibraries("frondel")) std::abort();
    runtime.seed(4);
    runtime.stage().addChild(host);
    game = rt::make<games::frondel::Kva_frondel>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    GameSingleton::I()->difficult = 3;
    framework::manager::GameController::I()->showScene<SceneGame>();
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    for (int i = 0; i < 200 && !(scene() && scene()->questionOpen()); ++i) runtime.stepFrame();
    if (!scene() || !scene()->questionOpen()) std::abort();
    rt::Point lens = scene()->content->localToGlobal(scene()->lensPosition());
    runtime.stage().pointerDown(lens.x, lens.y);
    runtime.stepFrame();
    if (!scene()->magnifier->dragging()) std::abort();
  }
  ~Busy() {
    game->destroy();
    host->removeChild(game.get());
    framework::vo::AppVO::ROOT = nullptr;
    framework::vo::AppVO::STAGE = nullptr;
  }
  SceneGame* scene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

  // The pointer goes round the picture, 3 px a frame, as a child sweeps the lens.
  void move() {
    double a = ++step_ * 0.015;
    runtime.stage().pointerMove(344 + 220 * std::cos(a), 345 + 150 * std::sin(a));
  }
  // A wrong reading every 20 frames (the wrong effect lasts 20): effect, label, score.
  void wrong() {
    SceneGame* s = scene();
    s->timer->setCurTime(60);
    rt::Rectangle f = s->frame();
    framework::manager::GameController::I()->showRightWrong(false, rt::Point{f.x + f.width / 2, f.y + f.height / 2});
    framework::manager::GameController::I()->showScoreEffect(s->content.get(), -15, s->lensPosition());
    s->uiScore->setScore(s->uiScore->score + 30, 0, true, 1);
  }
  int step_ = 0;
};

void BM_BusiestFrame(benchmark::State& state) {
  Busy b;
  int n = 0;
  for (auto _ : state) {
    if (n++ % 20 == 0) {
      state.PauseTiming();
      b.wrong();
      state.ResumeTiming();
    }
    b.move();
    b.runtime.stepFrame();
  }
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/frondel_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
