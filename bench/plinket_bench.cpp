// One frame of the sentence bridge at its busiest: a sentence of seven words,
// six clouds on their bridges, the seventh dragged with its glow, Dudu
// walking, the score counting and the waves moving, ticked and rendered.
// Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/plinket/GameSingleton.h"
#include "games/plinket/Kva_plinket.h"
#include "games/plinket/SceneGame.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::plinket::GameSingleton;
using games::plinket::SceneGame;

// Boots the game with one seven-word sentence, steps it until clicks are accepted, then poses the
// board and times frames while one free cloud circles. The other members read the scene without a
// null check, so they rely on the constructor having aborted if it did not open. The timing loop
// poses the board again at intervals with the clock stopped. Game state sits in singletons outside
// the fixture, so teardown has to detach it.
struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::plinket::Kva_plinket> game;
  int tick = 0;

  Busy() {
    if (!rt::assets::Library::hasClass("plk.scene_game") && !bench::loadGameLibraries("plinket")) std::abort();
    runtime.stage().addChild(host);
    game = rt::make<games::plinket::Kva_plinket>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    auto vo = rt::make<games::wordkit::sentence::WordVO>();
    vo->wordList = {"How", "many", "people", "are", "in", "your", "family?"};
    GameSingleton::I()->wordList = {vo};
    framework::manager::GameController::I()->showScene<SceneGame>();
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    // Waits at most 200 frames for the opening to finish; a game that is still not clickable
    // aborts instead of giving a meaningless time.
    for (int i = 0; i < 200 && !framework::manager::GameManager::I()->canClick; ++i) runtime.stepFrame();
    if (!scene() || !framework::manager::GameManager::I()->canClick) std::abort();
    arrange();
  }
  ~Busy() {
    game->destroy();
    host->removeChild(game.get());
    // These statics outlive the fixture, and the library may call the benchmark function several
    // times with a new Busy, so they are cleared before the runtime goes.
    framework::vo::AppVO::ROOT = nullptr;
    framework::vo::AppVO::STAGE = nullptr;
  }
  SceneGame* scene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

  // Six clouds on their bridges, the last one held, Dudu setting out, the score counting.
  void arrange() {
    SceneGame* s = scene();
    s->layout();
    const auto& words = s->sentence()->wordList;
    // Stops one short of the end: with seven bridges k runs from 0 to 5 and the last bridge gets
    // no cloud here. Clouds that already have a bridge are passed over, so a repeated word would
    // take a second cloud.
    for (std::size_t k = 0; k + 1 < s->bridgeList.size(); ++k)
      for (auto& c : s->cloudList)
        if (c->word() == words[k] && !c->bridge) {
          c->setPosition(s->bridgeList[k]->position());
          c->bridge = s->bridgeList[k];
          s->bridgeList[k]->cloud = c;
          break;
        }
    held()->setSelected(true);
    s->dudu->run(s->bridgeList, -1);
    GameSingleton::I()->gameScore += 70;
    s->uiScore->setScore(GameSingleton::I()->gameScore, 0, true, 1);
  }
  // Finds the first cloud without a bridge, or the last cloud if there is none, so the list must
  // not be empty.
  games::plinket::Cloud* held() {
    for (auto& c : scene()->cloudList)
      if (!c->bridge) return c.get();
    return scene()->cloudList.back().get();
  }
  void frame() {
    ++tick;
    games::plinket::Cloud* c = held();
    // An ellipse round (600, 280), 0.2 radians a frame, so a lap takes about 31 frames; tick 1
    // gives roughly (717.6, 291.9).
    c->setPosition({600 + 120 * std::cos(tick * 0.2), 280 + 60 * std::sin(tick * 0.2)});
    runtime.stepFrame();
  }
};

void BM_BusiestFrame(benchmark::State& state) {
  Busy b;
  int n = 0;
  for (auto _ : state) {
    if (++n % 30 == 0) {
      state.PauseTiming();
      b.arrange();
      state.ResumeTiming();
    }
    b.frame();
  }
  state.counters["clouds"] = static_cast<double>(b.scene()->cloudList.size());
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/plinket_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
