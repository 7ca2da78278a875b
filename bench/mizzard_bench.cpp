// One frame of the mosquito game at its busiest: four mosquitoes with their
// words, one flying to the cow and biting it while the cow cries, the spray on
// another, the score counting up and a score label flying, ticked and rendered.
// Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/mizzard/GameSingleton.h"
#include "games/mizzard/Kva_mizzard.h"
#include "games/mizzard/SceneGame.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::mizzard::GameSingleton;
using games::mizzard::Mosquito;
using games::mizzard::SceneGame;

struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::mizzard::Kva_mizzard> game;
  int score = 0;

  Busy() {
    if (!rt::assets::Library::hasClass("mzd.scene_game") && !bench::loadGameLibraries("mizzard")) std::abort();
    runtime.stage().addChild(host);
    game = rt::make<games::mizzard::Kva_mizzard>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    auto& words = GameSingleton::I()->wordList;
    const char* pairs[][2] = {{"English book", "英语书"}, {"sharpener", "卷笔刀"}, {"pencil box", "铅笔盒"},
                              {"storybook", "故事书"},    {"crayon", "蜡笔"},      {"schoolbag", "书包"}};
    for (auto& p : pairs) {
      auto vo = rt::make<games::wordkit::word::WordVO>();
      vo->english = p[0];
      vo->chinese = p[1];
      words.push_back(vo);
    }
    framework::manager::GameController::I()->showScene<SceneGame>();
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    for (int i = 0; i < 200 && !(scene() && scene()->answerOpen()); ++i) runtime.stepFrame();
    if (!scene() || !scene()->answerOpen()) std::abort();
    arrange();
  }
  ~Busy() {
    game->destroy();
    host->removeChild(game.get());
    framework::vo::AppVO::ROOT = nullptr;
    framework::vo::AppVO::STAGE = nullptr;
  }
  SceneGame* scene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }

  // A new spray on the last mosquito (every second), the score going up; with
  // fly, every mosquito back at its place and the first off to bite the cow.
  void arrange(bool fly = true) {
    SceneGame* s = scene();
    if (fly) {
      for (auto& m : s->mosquitoes) {
        m->setPosition(m->spawn);
        m->setStatus(Mosquito::WAITING);
      }
      rt::Weak<SceneGame> weak(s);
      s->mosquitoes.front()->flyTo(
          s->cowPosition(),
          [weak] {
            if (rt::Ref<SceneGame> sc = weak.lock()) sc->cow->setStatus(games::mizzard::Cow::CRYING);
          },
          [] {});
    }
    auto ins = GameSingleton::I()->getInsecticide();
    ins->setPosition(s->mosquitoes.back()->position());
    s->containerMosquito()->addChild(ins->content);
    ins->init([] {});
    score += 100;
    s->uiScore->setScore(score, 0, true, 1);
    framework::manager::GameController::I()->showScoreEffect(s->content.get(), 100);
  }
};

void BM_BusiestFrame(benchmark::State& state) {
  Busy b;
  int n = 0;
  for (auto _ : state) {
    if (++n % 24 == 0) {
      state.PauseTiming();
      b.arrange(n % 48 == 0);
      state.ResumeTiming();
    }
    b.runtime.stepFrame();
  }
  state.counters["mosquitoes"] = static_cast<double>(b.scene()->mosquitoes.size());
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/mizzard_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
