// One frame of the falling-bones game at its busiest: seven bones falling and
// swaying within reach, the lowest glowing, one out of reach, one dropping
// with its right animation, one fading after a wrong answer and one after a
// miss, score labels rising and the score counting, digits on the keypad
// (an answer every 12 frames, the fastest play),
// with the clock running; ticked and rendered. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/wobbin/GameSingleton.h"
#include "games/wobbin/Kva_wobbin.h"
#include "games/wobbin/SceneGame.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::wobbin::Bone;
using games::wobbin::GameSingleton;
using games::wobbin::SceneGame;

struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::wobbin::Kva_wobbin> game;

  Busy() {
    if (!rt::assets::Library::hasClass("wbn.scene_game") && !bench::loadGameLibraries("wobbin")) std::abort();
    runtime.seed(3);
    runtime.stage().addChild(host);
    game = rt::make<games::wobbin::Kva_wobbin>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    GameSingleton::I()->difficult = 3;
    framework::manager::GameController::I()->showScene<SceneGame>();
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    for (int i = 0; i < 200 && !(scene() && scene()->playing()); ++i) runtime.stepFrame();
    if (!scene() || !scene()->playing()) std::abort();
    arrange();
  }
  ~Busy() {
    game->destroy();
    host->removeChild(game.get());
    framework::vo::AppVO::ROOT = nullptr;
    framework::vo::AppVO::STAGE = nullptr;
  }
  SceneGame* scene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }
  int count(int status) {
    int n = 0;
    for (auto& b : Bone::list) n += b->status() == status;
    return n;
  }
  void add(double x, double y) {
    rt::Ref<Bone> b = GameSingleton::I()->getBone();
    b->setX(x);
    b->setY(y);
    b->init(GameSingleton::I()->randQuestion(), scene()->range);
    scene()->containerBone()->addChild(b->content);
  }
  // Everything a play can move at once; play stays on. An answer takes two
  // taps at least (a digit and ok), so at the fastest one comes every 12
  // frames, right and wrong in turn.
  void arrange() {
    SceneGame* s = scene();
    s->timer->setCurTime(60);
    // Keep seven bones within reach, one out of reach and one missed fading.
    for (int i = 0; count(1) < 7 && i < 10; ++i) add(200 + (i * 53) % 300, -120 + 70 * ((round_ + i) % 8));
    if (count(2) == 0) add(350, 560);
    if (count(7) == 0) {
      add(260, 688);
      Bone::list.back()->setStatus(2);
      Bone::list.back()->setStatus(7);
    }
    auto answer = [](int n) { framework::event::GameEventDispatcher::send(GameSingleton::ANSWER, rt::Value(n)); };
    if (s->selectedBone) answer(s->selectedBone->queVO.answer + round_ % 2);
    s->calculator->setText(std::to_string(100 + round_ % 900));
    ++round_;
  }
  int round_ = 0;
};

void BM_BusiestFrame(benchmark::State& state) {
  Busy b;
  int n = 0;
  for (auto _ : state) {
    if (++n % 12 == 0) {
      state.PauseTiming();
      b.arrange();
      state.ResumeTiming();
    }
    b.runtime.stepFrame();
  }
  state.counters["bones"] = static_cast<double>(Bone::list.size());
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/wobbin_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
