// One frame of the word-card matching at its busiest: a board of five and five
// cards with matched pairs and their lines, a wrong pair's line running, a
// pair card dropping to the middle, a full bottom row of ten pair cards, the
// score counting and its fly-up label, ticked and rendered. Goal: under 5 ms a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "GameLibraries.h"
#include "framework/Framework.h"
#include "games/tamberly/Board.h"
#include "games/tamberly/GameSingleton.h"
#include "games/tamberly/Kva_tamberly.h"
#include "games/tamberly/SceneGame.h"
#include "rt/assets/Library.h"
#include "rt/display/Sprite.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

using games::tamberly::Board;
using games::tamberly::Card;
using games::tamberly::CardBoth;
using games::tamberly::GameSingleton;
using games::tamberly::SceneGame;

struct Busy {
  rt::Runtime runtime{1024, 768};
  rt::CairoRenderer renderer{1024, 768};
  rt::Ref<rt::Sprite> host = rt::make<rt::Sprite>();
  rt::Ref<games::tamberly::Kva_tamberly> game;
  rt::Ref<CardBoth> flyer;

  Busy() {
    if (!rt::assets::Library::hasClass("tmb.scene_game") && !bench::loadGameLibraries("tamberly")) std::abort();
    runtime.stage().addChild(host);
    game = rt::make<games::tamberly::Kva_tamberly>();
    host->addChild(game);
    game->init("", "lib2/que/", rt::Value::map());
    auto& words = GameSingleton::I()->wordList;
    const char* pairs[][2] = {{"pencil", "铅笔"},      {"ruler", "尺子"},          {"sharpener", "卷笔刀"},
                              {"crayon", "蜡笔"},      {"English book", "英语书"}, {"storybook", "故事书"},
                              {"schoolbag", "书包"},   {"eraser", "橡皮"},         {"notebook", "笔记本"},
                              {"pencil box", "铅笔盒"}};
    for (auto& p : pairs) {
      auto vo = rt::make<games::wordkit::word::WordVO>();
      vo->english = p[0];
      vo->chinese = p[1];
      words.push_back(vo);
    }
    framework::manager::GameController::I()->showScene<SceneGame>();
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    for (int i = 0; i < 200 && !framework::manager::GameManager::I()->canClick; ++i) runtime.stepFrame();
    SceneGame* s = scene();
    if (!s || !framework::manager::GameManager::I()->canClick) std::abort();
    // Three right pairs played through: matched cards, their lines, three pair cards in the row.
    for (int k = 1; k <= 3; ++k) {
      select(s->cardLeftList[static_cast<std::size_t>(k)].get());
      select(partner(s->cardLeftList[static_cast<std::size_t>(k)].get()));
      for (int i = 0; i < 24 * 5 && s->card1; ++i) runtime.stepFrame();
    }
    // The rest of a ten-card row.
    auto g = GameSingleton::I();
    for (std::size_t k = s->cardBottomList.size(); k < 10; ++k) {
      auto c = g->getCardBoth();
      c->init(words[k]);
      c->setPosition({Board::slotX(s->rangeBottom, k, 10), s->rangeBottom.centerY()});
      c->setScaleX(0.8);
      c->setScaleY(0.8);
      s->containerCard()->addChild(c->content);
      s->cardBottomList.push_back(c);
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
  static Card* partner(const Card* en) {
    auto* s = dynamic_cast<SceneGame*>(framework::manager::SceneManager::I()->scene());
    for (auto& c : s->cardRightList)
      if (c->wordVO == en->wordVO) return c.get();
    return nullptr;
  }
  static void select(Card* c) {
    framework::event::GameEventDispatcher::send(GameSingleton::SELECT_CARD, rt::Value(rt::Ref<Card>(c)));
  }

  // A wrong pair's line on its way and a pair card dropping in; the score counting.
  void arrange() {
    SceneGame* s = scene();
    if (!s->card1) {
      GameSingleton::I()->gameScore = 900;
      select(s->cardLeftList[0].get());
      select(partner(s->cardLeftList[4].get()));
    }
    if (!flyer || !flyer->flying()) {
      if (!flyer) {
        flyer = GameSingleton::I()->getCardBoth();
        flyer->init(s->cardLeftList[4]->wordVO);
        s->containerCard()->addChild(flyer->content);
      }
      flyer->setScaleX(1);
      flyer->setScaleY(1);
      flyer->run({s->mid.x, -50}, s->mid, {s->mid.x, s->mid.y + 120}, nullptr);
    }
  }
};

void BM_BusiestFrame(benchmark::State& state) {
  Busy b;
  int n = 0;
  for (auto _ : state) {
    if (++n % 20 == 0) {
      state.PauseTiming();
      b.arrange();
      state.ResumeTiming();
    }
    b.runtime.stepFrame();
  }
  SceneGame* s = b.scene();
  state.counters["cards"] = static_cast<double>(s->cardLeftList.size() + s->cardRightList.size());
  state.counters["pair_cards"] = static_cast<double>(s->cardBottomList.size() + 1);
  state.counters["lines"] = s->containerLine()->numChildren();
  state.counters["damaged_px"] = b.renderer.lastStats().damagedArea;
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG"))
    b.renderer.writePng((std::string(dir) + "/tamberly_busy.png").c_str());
}
BENCHMARK(BM_BusiestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
