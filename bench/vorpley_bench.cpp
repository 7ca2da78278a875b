// One frame of the spelling machine at its busiest: the three letter columns
// scrolling behind their windows, a long word with most blanks just filled,
// eight icons falling onto the belt, a score flight rising and the score
// counting, ticked and rendered. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/vorpley/GameSingleton.h"
#include "games/vorpley/Kva_vorpley.h"
#include "games/vorpley/SceneGame.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::vorpley::GameSingleton;
using games::vorpley::QueVO;
using games::vorpley::SceneGame;

struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::vorpley::Kva_vorpley> game;

  Busy() {
    if (!rt::assets::Library::hasClass("vrp.scene_game") && !bench::loadGameLibraries("vorpley")) std::abort();
    runtime.stage().addChild(host);
    game = rt::make<games::vorpley::Kva_vorpley>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    auto& g = *GameSingleton::I();
    g.difficult = 3;
    for (const char* w : {"blackboard", "classroom", "computer"}) {
      auto vo = rt::make<games::wordkit::word::WordVO>();
      vo->english = w;
      vo->chinese = "黑板";
      g.wordList.push_back(vo);
    }
    framework::manager::GameController::I()->showScene<SceneGame>();
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    for (int i = 0; i < 200 && !(scene() && scene()->started()); ++i) runtime.stepFrame();
    if (!scene() || !scene()->started()) std::abort();
    arrange();
  }
  ~Busy() {
    game->destroy();
    host->removeChild(game.get());
    framework::vo::AppVO::ROOT = nullptr;
    framework::vo::AppVO::STAGE = nullptr;
  }
  SceneGame* scene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

  // "blackboard" with nine blanks, eight of them just filled (their icons
  // leave the top of the stage) and a wrong letter; the columns keep running.
  void arrange() {
    SceneGame* s = scene();
    s->wordBox->show(rt::make<QueVO>("blackboard", std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}), "黑板");
    s->machine->reset(GameSingleton::I()->wordList[0], 9);
    for (int k = 0; k < 8; ++k)
      framework::event::GameEventDispatcher::send(GameSingleton::SELECT_LETTER,
                                                  rt::Value(s->wordBox->queVO->letterOf(k)));
    framework::event::GameEventDispatcher::send(GameSingleton::SELECT_LETTER, rt::Value(std::string("z")));
    for (auto& c : s->groupList)
      if (!c->running()) c->startRun();
  }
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
  state.counters["icons"] = static_cast<double>(b.scene()->machine->icons.size());
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/vorpley_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
