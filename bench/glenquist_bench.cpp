// One frame of the word cards with pictures at its busiest: five rows of
// Chinese cards, one flying to the English card, an answered pair shrinking
// away, a new card sliding in, a score label flying up and the score counting,
// over the picture, ticked and rendered. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/glenquist/GameSingleton.h"
#include "games/glenquist/Kva_glenquist.h"
#include "games/glenquist/SceneGame.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::glenquist::CardCn;
using games::glenquist::GameSingleton;
using games::glenquist::SceneGame;

struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::glenquist::Kva_glenquist> game;

  Busy() {
    if (!rt::assets::Library::hasClass("glq.scene_game") && !bench::loadGameLibraries("glenquist")) std::abort();
    runtime.stage().addChild(host);
    game = rt::make<games::glenquist::Kva_glenquist>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    auto& words = GameSingleton::I()->wordList;
    const char* pairs[][2] = {{"schoolbag", "书包"},      {"maths book", "数学书"}, {"English book", "英语书"},
                              {"Chinese book", "语文书"}, {"storybook", "故事书"},  {"notebook", "笔记本"},
                              {"pencil box", "铅笔盒"},   {"sharpener", "卷笔刀"},  {"eraser", "橡皮"},
                              {"crayon", "蜡笔"}};
    for (auto& p : pairs) {
      auto vo = rt::make<games::wordkit::word::WordVO>();
      vo->english = p[0];
      vo->chinese = p[1];
      words.push_back(vo);
    }
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    restart();
  }
  ~Busy() {
    game->destroy();
    host->removeChild(game.get());
    framework::vo::AppVO::ROOT = nullptr;
    framework::vo::AppVO::STAGE = nullptr;
  }
  SceneGame* scene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

  // A new play scene, past its count-in, with its rows slid in.
  void restart() {
    framework::manager::GameController::I()->showScene<SceneGame>();
    for (int i = 0; i < 200 && !(scene() && scene()->playing()); ++i) runtime.stepFrame();
    if (!scene() || !scene()->playing()) std::abort();
    for (int i = 0; i < 13; ++i) runtime.stepFrame();
  }

  // The answer's card takes off; a new play once the words run low.
  void answer() {
    SceneGame* s = scene();
    if (!s || s->isOver || s->step >= s->total) {
      restart();
      s = scene();
    }
    s->timer->setCurTime(0);
    for (auto& c : s->cnCards)
      if (c && s->current() && c->wordVO == s->current()->wordVO)
        framework::event::GameEventDispatcher::send(GameSingleton::SELECT_CARD, rt::Value(c));
  }
};

void BM_BusiestFrame(benchmark::State& state) {
  Busy b;
  int n = 0;
  for (auto _ : state) {
    if (n++ % 16 == 0) {  // a landing every 16 frames keeps cards shrinking, sliding and flying
      state.PauseTiming();
      b.answer();
      state.ResumeTiming();
    }
    b.runtime.stepFrame();
  }
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/glenquist_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
