// One frame of the flying pigs at its busiest: four pigs with their
// characters, wings on some of them, a pig climbing off, a pig shaking after
// a wrong wing, a glowing wing held and moved by the pointer, the other wings
// on the tray, score flights rising and the score counting, ticked and
// rendered. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/gorrimay/GameSingleton.h"
#include "games/gorrimay/Kva_gorrimay.h"
#include "games/gorrimay/Pig.h"
#include "games/gorrimay/SceneGame.h"
#include "games/gorrimay/Wing.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::gorrimay::GameSingleton;
using games::gorrimay::Pig;
using games::gorrimay::SceneGame;
using games::gorrimay::Wing;

// One running game with its stage and renderer, held at a crowded moment. The render callback
// captures this, so a Busy must stay where it was built.
struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::gorrimay::Kva_gorrimay> game;
  Wing* held = nullptr;
  int tick = 0;

  Busy() {
    // The benchmark library may call the benchmark function several times in one process; the
    // asset folders are loaded only if the scene class is not there yet.
    if (!rt::assets::Library::hasClass("grm.scene_game") && !bench::loadGameLibraries("gorrimay")) std::abort();
    runtime.stage().addChild(host);
    game = rt::make<games::gorrimay::Kva_gorrimay>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    auto& groups = GameSingleton::I()->wordList;
    const char* rows[][3] = {{"zh", "uāng", "装"}, {"x", "iào", "笑"}, {"sh", "uǎng", "爽"}, {"q", "iáng", "墙"}};
    // All five groups hold the same four words; arrange reads group 0.
    for (int level = 0; level < 5; ++level) {
      std::vector<rt::Ref<games::wordkit::character::WordVO>> g;
      for (auto& r : rows) {
        auto vo = rt::make<games::wordkit::character::WordVO>();
        vo->sheng = r[0];
        vo->yun = r[1];
        vo->chinese = r[2];
        g.push_back(vo);
      }
      groups.push_back(g);
    }
    framework::manager::GameController::I()->showScene<SceneGame>();
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    // Steps at most 200 frames until the scene reports play. Aborting beats timing a scene that
    // never started.
    for (int i = 0; i < 200 && !(scene() && scene()->playing()); ++i) runtime.stepFrame();
    if (!scene() || !scene()->playing()) std::abort();
    arrange();
  }
  // The game is destroyed while still on the stage. ROOT and STAGE are statics that outlive this
  // object, so they are cleared for the next Busy.
  ~Busy() {
    game->destroy();
    host->removeChild(game.get());
    framework::vo::AppVO::ROOT = nullptr;
    framework::vo::AppVO::STAGE = nullptr;
  }
  // Null while another kind of scene, or none, is showing.
  SceneGame* scene() { return dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene()); }
  // Pig and wing positions are in the container's coordinates, but pointer input takes stage
  // coordinates.
  rt::Point onStage(rt::Point p) { return scene()->containerPig()->localToGlobal(p); }

  // The level laid out again and brought to its busiest; play stays on.
  void arrange() {
    SceneGame* s = scene();
    // The drag ends before the wings are disposed, while the held wing still exists; held is a raw
    // pointer and owns nothing.
    if (held) runtime.stage().pointerUp(0, 0);
    held = nullptr;
    for (auto& p : s->pigList) p->dispose();
    s->pigList.clear();
    for (auto& w : s->wingList) w->dispose();
    s->wingList.clear();
    auto& g = *GameSingleton::I();
    for (std::size_t k = 0; k < 4; ++k) {
      auto p = g.getPig();
      p->init(g.wordList[0][k]);
      // The pigs stand at x = 147, 390, 633 and 876.
      p->setPosition({147 + 243.0 * static_cast<double>(k), 260});
      s->containerPig()->addChild(p->content);
      s->pigList.push_back(p);
      for (int kind : {1, 2}) {
        auto w = g.getWing(kind);
        // Pig k gets wings 2k (its sheng) and 2k + 1 (its yun). The growing list sets the spacing,
        // from x = 77 for wing 0 to 959 for wing 7.
        w->init(kind == 1 ? p->wordVO->sheng : p->wordVO->yun,
                {77 + 126.0 * static_cast<double>(s->wingList.size()), 666});
        s->containerPig()->addChild(w->content);
        s->wingList.push_back(w);
      }
    }
    // Pig 0 climbs off, pig 1 has its initial, pig 2 shakes.
    s->pigList[0]->addWing(s->wingList[0]);
    s->pigList[0]->addWing(s->wingList[1]);
    // A wing given to a pig leaves the container but stays in wingList, so the indices used below
    // still hold.
    s->wingList[0]->content->parent()->removeChild(s->wingList[0]->content.get());
    s->wingList[1]->content->parent()->removeChild(s->wingList[1]->content.get());
    s->pigList[0]->setStatus(3);
    s->pigList[1]->addWing(s->wingList[2]);
    s->wingList[2]->content->parent()->removeChild(s->wingList[2]->content.get());
    s->pigList[2]->setStatus(2);
    for (int v : {100, -50, 100})
      framework::manager::GameController::I()->showScoreEffect(s->content.get(), v, rt::Point{400, 300});
    // The total grows by 150, the sum of the three labels, at each arrange, so the display has a
    // new value to count to.
    GameSingleton::I()->gameScore += 150;
    s->uiScore->setScore(GameSingleton::I()->gameScore, 0, true, 1);
    // Wing 6 is the sheng of pig 3, which has been given no wing, so it is still on the tray to be
    // picked up.
    held = s->wingList[6].get();
    rt::Point a = onStage(held->position());
    runtime.stage().pointerDown(a.x, a.y);
  }

  void frame() {
    // The held wing wanders over the pigs.
    ++tick;
    // x runs from 300 to 696 over 100 frames and y from 420 up to 322 over 50, then each jumps
    // back. tick carries on through arrange.
    rt::Point p = onStage({300 + 4.0 * (tick % 100), 420 - 2.0 * (tick % 50)});
    runtime.stage().pointerMove(p.x, p.y);
    SceneGame* s = scene();
    // Once pig 2 has dropped back to status 1 it is set shaking again, so the load does not fade
    // between arrangements.
    if (s->pigList[2]->status() == 1) s->pigList[2]->setStatus(2);
    runtime.stepFrame();
  }
};

void BM_BusiestFrame(benchmark::State& state) {
  Busy b;
  int n = 0;
  for (auto _ : state) {
    // The constructor has already arranged the level, so the first renewal comes at the 30th
    // frame. It is kept off the clock: only frame is measured.
    if (++n % 30 == 0) {
      state.PauseTiming();
      b.arrange();
      state.ResumeTiming();
    }
    b.frame();
  }
  state.counters["pigs"] = static_cast<double>(b.scene()->pigList.size());
  // The area of the last frame alone, not an average.
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  // The picture is written after the timed loop, and only when the variable names a folder.
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/gorrimay_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
