// One frame of the bubble-and-cannon game at its busiest: a wrong shot has just
// burst one bubble while the shot before it still bursts another, both targets
// flash, the cannon fires the next shell at a third bubble and a shell is in
// flight, the figure reacts, score labels rise and the score counts, with the
// clock running; ticked and rendered. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/zintar/GameSingleton.h"
#include "games/zintar/Kva_zintar.h"
#include "games/zintar/SceneGame.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::zintar::Cannon;
using games::zintar::GameSingleton;
using games::zintar::SceneGame;

struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::zintar::Kva_zintar> game;

  Busy() {
    if (!rt::assets::Library::hasClass("znt.scene_game") && !bench::loadGameLibraries("zintar")) std::abort();
    runtime.seed(4);
    runtime.stage().addChild(host);
    game = rt::make<games::zintar::Kva_zintar>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    GameSingleton::I()->difficulty = 3;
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

  // Everything a play can move at once; play stays on. A shot arrives 12 or
  // more frames after its tap (7 to fire, then the flight) and a burst lasts
  // 14, so at the fastest an answer comes every 12 frames and two bubbles
  // burst together.
  void arrange() {
    SceneGame* s = scene();
    s->timer->setCurTime(100);
    int k = round_++ % 2;
    s->bubbleList[static_cast<std::size_t>(k)]->setStatus(4);
    s->dudu->setStatus(3);
    rt::Point aim{240, 300};
    if (s->cannon->status() == 1) {
      s->cannon->setRotation(Cannon::aimAngle(s->cannon->position(), aim));
      s->cannon->shoot(s->bubbleList[0], aim);
    }
    if (!s->bullet) {
      rt::Value d = rt::Value::map();
      rt::Value p = rt::Value::map();
      p.set("x", rt::Value(700.0));
      p.set("y", rt::Value(260.0));
      d.set("bubble", rt::Value(s->bubbleList[2]));
      d.set("targetPoint", p);
      framework::event::GameEventDispatcher::send(GameSingleton::FIRE, d);
    }
    framework::manager::GameController::I()->showScoreEffect(s->content.get(), -15,
                                                             s->bubbleList[static_cast<std::size_t>(k)]->position());
    s->uiScore->setScore(s->uiScore->score + 30, 0, true, 1);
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
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/zintar_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
