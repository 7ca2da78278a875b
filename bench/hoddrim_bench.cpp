// The dice board race at its busiest, ticked and rendered: board 2 (the
// longest road) with all seven pieces, a cut-scene playing over the dimmed
// race while a piece walks underneath; and the lottery wheel spinning over the
// race. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/Kva_hoddrim.h"
#include "games/hoddrim/box/BoxLottery.h"
#include "games/hoddrim/display/Player.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/manager/MovieManager.h"
#include "games/hoddrim/scene/SceneGame.h"
#include "games/hoddrim/vo/GameVO.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/io/Files.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using namespace games::hoddrim;

// A started race with all seven pieces on the road. Both benchmarks build their own, so each
// begins from the same position.
struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<Kva_hoddrim> game;

  Busy() {
    if (!rt::assets::Library::hasClass("hdm.scene_game") && !bench::loadGameLibraries("hoddrim")) std::abort();
    // Install files are looked up in the source tree, so the root is set before the game is
    // created.
    rt::io::setRoot(rt::io::Root::Install, KELVARA_SOURCE_ROOT);
    // A fixed seed keeps the runtime's random choices the same from run to run.
    runtime.seed(7);
    runtime.stage().addChild(host);
    game = rt::make<Kva_hoddrim>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    auto g = vo::GameVO::I();
    // Players and map are put in place before the scene is shown; the code below relies on each
    // having its piece.
    for (int id = 1; id <= 7; ++id) g->playerList.push_back(rt::make<vo::PlayerVO>(id, vo::PlayerVO::TYPE_PLAYER));
    g->mapVO = rt::make<vo::MapVO>(2);
    framework::manager::GameController::I()->showScene<scene::SceneGame>();
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    // Waits up to 240 frames for the race to accept clicks, and aborts if it never does.
    for (int i = 0; i < 24 * 10 && !framework::manager::GameManager::I()->canClick; ++i) runtime.stepFrame();
    if (!framework::manager::GameManager::I()->canClick) std::abort();
    // Spread the pieces along the road.
    for (int i = 0; i < 7; ++i) {
      auto& p = g->playerList[static_cast<std::size_t>(i)]->player;
      // Steps 10, 22, 34 and so on up to 82, so the road needs at least 83 squares. Step and
      // position are set together to keep the piece drawn on the square it counts from.
      p->step = 10 + i * 12;
      p->setPosition(g->mapVO->road[static_cast<std::size_t>(p->step)]->position);
    }
  }
  // Clears the static ROOT and STAGE too, since the next benchmark builds a new Busy in the same
  // process.
  ~Busy() {
    game->destroy();
    host->removeChild(game.get());
    framework::vo::AppVO::ROOT = nullptr;
    framework::vo::AppVO::STAGE = nullptr;
  }
  display::Player* walker() { return vo::GameVO::I()->playerList[0]->player.get(); }
  // A piece on its way and a cut-scene playing (both begun anew when they end).
  void keepBusy() {
    display::Player* w = walker();
    // Status 2 is taken as walking, so a run under way is left alone. Past step 80 the piece
    // returns to square 10 to have road ahead for the next run.
    if (w->status() != 2) {
      if (w->step > 80) {
        w->step = 10;
        w->setPosition(vo::GameVO::I()->mapVO->road[10]->position);
      }
      w->run(6);
    }
    auto m = manager::MovieManager::I();
    // last() is null before the first cut-scene; after that a new one is loaded only when the
    // previous has stopped.
    if (!m->last() || !m->last()->playing())
      m->loadMovie(rt::Value::list({"111", "得到木车，快速前进，前进6格。"}), nullptr);
  }
};

void BM_BusiestFrame(benchmark::State& state) {
  Busy b;
  // Nothing of the race's own turns runs on: the test drives what moves.
  framework::event::GameEventDispatcher::I()->removeEventListeners(GameSingleton::END_RUN);
  for (auto _ : state) {
    // keepBusy runs before every frame with the clock stopped, so loading a cut-scene is left out
    // of the time while playing it is counted.
    state.PauseTiming();
    b.keepBusy();
    state.ResumeTiming();
    b.runtime.stepFrame();
  }
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/hoddrim_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

void BM_WheelFrame(benchmark::State& state) {
  Busy b;
  manager::DiceGameManager::I()->step = 0;
  // The callback is empty, so the wheel's result starts nothing through it.
  framework::manager::GameController::I()->showBox(framework::utils::classOf<box::BoxLottery>(),
                                                   rt::Value(rt::Callback([](const rt::Value&) {})));
  auto* wheel = dynamic_cast<box::BoxLottery*>(framework::manager::BoxManager::I()->box());
  if (!wheel) std::abort();
  // A press and release at one point, 20 px below the middle of the 1024 by 768 stage, sets the
  // wheel going.
  b.runtime.stage().pointerDown(512, 404);
  b.runtime.stage().pointerUp(512, 404);
  // Without this check a missed click would time a wheel standing still.
  if (wheel->status() != 2) std::abort();
  for (auto _ : state) b.runtime.stepFrame();
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/hoddrim_wheel.png").c_str());
}
BENCHMARK(BM_WheelFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// Runs both benchmarks unless a filter on the command line picks one.
BENCHMARK_MAIN();
