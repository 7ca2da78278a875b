// The board view, the pieces' walk, the panels, the cut-scenes, the die and
// the lottery wheel, each driven on the virtual clock.
#include <cmath>

#include "HoddrimTest.h"
#include "framework/Framework.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/Kva_hoddrim.h"
#include "games/hoddrim/box/BoxLottery.h"
#include "games/hoddrim/display/EffectDice.h"
#include "games/hoddrim/display/Grid.h"
#include "games/hoddrim/display/Map.h"
#include "games/hoddrim/display/MessageBox.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/manager/MovieManager.h"

namespace hdmtest {
namespace {

using namespace games::hoddrim;
using display::Player;
using framework::event::GameEventDispatcher;

// Works on a board laid without the play scene, so that a test can move single parts by hand.
// END_RUN notices are counted in ends, and the piece that sent the last one is kept in ended.
class PiecesTest : public HoddrimTest {
 protected:
  // The game on its cover, and board id laid with these figures (all people).
  void lay(int board, std::vector<int> ids) {
    runtime.seed(4);
    host->launch(rt::make<Kva_hoddrim>());
    auto g = GameVO::I();
    for (int id : ids) g->playerList.push_back(rt::make<PlayerVO>(id, PlayerVO::TYPE_PLAYER));
    g->mapVO = rt::make<vo::MapVO>(board);
    map = GameSingleton::I()->getMap(board);
    map->init();
    // Index 0 puts the board beneath what the host already shows.
    host->addChildAt(map->content, 0);
    ends = 0;
    endId = GameEventDispatcher::I()->addEventListener(GameSingleton::END_RUN, [this](rt::Event& e) {
      ++ends;
      ended = static_cast<framework::event::GameEvent&>(e).data.ref<Player>();
    });
  }
  void TearDown() override {
    // The listener captures this, so it has to go before the fixture does. peek() is checked for
    // null, as the dispatcher may be gone by now.
    if (auto* bus = GameEventDispatcher::peek()) bus->removeEventListener(endId);
    // The references are let go before the base class takes the host down.
    map.reset();
    ended.reset();
    HoddrimTest::TearDown();
  }
  const std::vector<rt::Ref<vo::NodeVO>>& road() const { return GameVO::I()->mapVO->road; }
  rt::Ref<display::Map> map;
  int ends = 0;
  rt::Ref<Player> ended;
  rt::ListenerId endId = 0;
};

TEST_F(PiecesTest, TheBoardLaysEveryCellOnItsGridAndThePiecesOnTheStart) {
  lay(3, {4, 1, 6});
  ASSERT_GT(map->dx(), 0);
  // Board 3 has 21 columns and 14 rows, which divide the range's width and height into cells.
  EXPECT_DOUBLE_EQ(map->dx(), map->range().width() / 21);
  EXPECT_DOUBLE_EQ(map->dy(), map->range().height() / 14);
  EXPECT_EQ(map->getChildByName("range"), nullptr) << "the placeholder leaves the skin";
  ASSERT_EQ(map->containerGrid->numChildren(), 76);
  for (std::size_t i = 0; i < road().size(); ++i) {
    const vo::NodeVO& n = *road()[i];
    // The first cell's point lies 20 inside the range's upper left corner, and the others follow
    // at whole multiples of dx and dy.
    EXPECT_DOUBLE_EQ(n.position.x, map->range().bLeft + 20 + n.col * map->dx());
    EXPECT_DOUBLE_EQ(n.position.y, map->range().bUp + 20 + n.row * map->dy());
    ASSERT_NE(n.grid, nullptr);
    EXPECT_EQ(n.grid->id, n.type);
    EXPECT_EQ(n.grid->content->symbolName(), GameSingleton::gridSkin(n.type));
    EXPECT_EQ(n.grid->position(), n.position);
    EXPECT_EQ(map->containerGrid->getChildAt(static_cast<int>(i)), n.grid->content.get()) << "road order";
  }
  ASSERT_EQ(map->containerPlayer->numChildren(), 3);
  for (int i = 0; i < 3; ++i) {
    auto& p = participant(i)->player;
    ASSERT_TRUE(p);
    EXPECT_EQ(p->step, 0);
    EXPECT_EQ(p->position(), road()[0]->position);
    EXPECT_EQ(p->content->symbolName(), "hdm.player" + std::to_string(participant(i)->id));
    EXPECT_DOUBLE_EQ(p->scaleX(), 1.2);
  }
  EXPECT_EQ(map->containerPlayer->getChildAt(2), participant(0)->player->content.get())
      << "the first of the order on top";
  // Restacking: a lower piece over a higher one, then the lifted one on top.
  participant(0)->player->setY(500);
  participant(1)->player->setY(100);
  participant(2)->player->setY(300);
  // The piece at y 100 is lifted to the top despite its height. The other two are stacked by y,
  // the greater one in front, which gives 300, 500, 100 from the bottom up.
  map->sortPlayer(1);
  EXPECT_EQ(map->containerPlayer->getChildAt(0), participant(2)->player->content.get());
  EXPECT_EQ(map->containerPlayer->getChildAt(1), participant(0)->player->content.get());
  EXPECT_EQ(map->containerPlayer->getChildAt(2), participant(1)->player->content.get());
  // With -1 no piece is lifted and y alone decides, so the piece at 500 comes out on top.
  map->sortPlayer(-1);
  EXPECT_EQ(map->containerPlayer->getChildAt(2), participant(0)->player->content.get());
  // Back to the pools; a later race of the same board reuses them.
  display::Grid* tile = road()[5]->grid.get();
  display::Map* view = map.get();
  map->dispose();
  // After dispose the nodes and participants no longer refer to tiles and pieces, which may now be
  // handed out again from the pools.
  EXPECT_EQ(road()[5]->grid, nullptr);
  EXPECT_FALSE(participant(0)->player);
  EXPECT_EQ(map->content->parent(), nullptr);
  EXPECT_EQ(GameSingleton::I()->getMap(3).get(), view);
  EXPECT_EQ(GameSingleton::I()->getGrid(road()[5]->type)->id, road()[5]->type);
  (void)tile;
}

// A move asked for and what comes of it: to is the step reached, and diceCount the number of cells
// really walked once the move is cut off at the end of the road.
struct MoveCase {
  int from, count, to, diceCount;
};

TEST_F(PiecesTest, APieceWalksCellByCellToItsTargetWithinTheRoad) {
  lay(1, {2});
  // Board 1 has 118 cells, so its last step is 117. From 113 a move of 6 would reach 119; it stops
  // at 117 after 4 cells. From 2 a move of -6 stops at 0 after 2.
  const MoveCase cases[] = {{113, 6, 117, 4}, {2, -6, 0, 2}, {10, 3, 13, 3}, {50, -2, 48, 2}, {116, 1, 117, 1}};
  rt::Ref<Player> p = participant(0)->player;
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.count));
    // step and position are separate state, so both are set to put the piece on the cell it starts
    // from.
    p->step = c.from;
    p->setPosition(road()[static_cast<std::size_t>(c.from)]->position);
    ends = 0;
    // The sound log runs on across the cases, so only the increase since this point counts.
    int runs = count("hdm.s_run");
    p->run(c.count);
    EXPECT_EQ(p->diceCount, c.diceCount);
    EXPECT_EQ(p->status(), 2);
    EXPECT_EQ(count("hdm.s_run"), runs + 1);
    std::vector<int> steps{p->step};
    rt::Point last = p->position();
    // The limit of 400 keeps a walk that sends no notice from looping forever; the check on ends
    // then fails.
    while (ends == 0 && steps.size() < 400) {
      frames(1);
      // A piece covers at most 10 pixels a frame. The small margin is for rounding.
      EXPECT_LE(std::hypot(p->x() - last.x, p->y() - last.y), 10.0 + 1e-9);
      last = p->position();
      if (p->step != steps.back()) steps.push_back(p->step);
    }
    EXPECT_EQ(ends, 1) << "one notice, after the last cell";
    EXPECT_EQ(ended, p);
    EXPECT_EQ(p->step, c.to);
    // The list begins with the starting step, hence the -1: from 113 to 117 it holds five entries
    // for four cells walked.
    EXPECT_EQ(static_cast<int>(steps.size()) - 1, c.diceCount) << "every cell on the way, in turn";
    EXPECT_EQ(p->position(), road()[static_cast<std::size_t>(c.to)]->position);
    EXPECT_EQ(p->status(), 1);
    EXPECT_EQ(p->direction(), Player::DIR_DOWN);
    EXPECT_FALSE(p->useUpdate());
    // Further frames must not bring a second notice, since a turn would then be ended twice.
    frames(30);
    EXPECT_EQ(ends, 1);
  }
  bool stopped = false;
  // rfind with position 0 matches only at the start of the entry, so this is a prefix test.
  for (const std::string& l : audio.log()) stopped |= l.rfind("stop hdm.s_run", 0) == 0;
  EXPECT_TRUE(stopped);
}

TEST_F(PiecesTest, AMoveWithNowhereToGoEndsAtOnce) {
  lay(2, {5});
  rt::Ref<Player> p = participant(0)->player;
  int runs = count("hdm.s_run");
  p->run(-4);  // at the start, backwards
  // The notice is sent within run() itself: no frame has passed since the call. Code that calls
  // run() has to be ready for END_RUN before it returns.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(p->step, 0);
  EXPECT_EQ(p->diceCount, 0);
  EXPECT_EQ(p->status(), 1);
  int last = static_cast<int>(road().size()) - 1;
  p->step = last;
  p->setPosition(road().back()->position);
  p->run(3);  // on the goal, forwards
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(p->step, last);
  p->run(0);
  EXPECT_EQ(ends, 3);
  // Moves without a step start no running sound either.
  EXPECT_EQ(count("hdm.s_run"), runs);
  frames(48);
  EXPECT_EQ(p->step, last) << "it never walks off the road";
}

TEST_F(PiecesTest, FacingFollowsTheHeading) {
  struct Case {
    double degrees;
    const std::string& facing;
  };
  // The y axis points down, so 90 degrees is down and -90 up. Exact diagonals go to one side: 45
  // and -45 count as right, 135 as down, -135 as up. 180 and -180 are the same heading and both
  // give left.
  const Case cases[] = {{0, Player::DIR_RIGHT},  {45, Player::DIR_RIGHT},  {46, Player::DIR_DOWN},
                        {90, Player::DIR_DOWN},  {135, Player::DIR_DOWN},  {136, Player::DIR_LEFT},
                        {180, Player::DIR_LEFT}, {-180, Player::DIR_LEFT}, {-45, Player::DIR_RIGHT},
                        {-46, Player::DIR_UP},   {-135, Player::DIR_UP},   {-136, Player::DIR_LEFT}};
  for (const Case& c : cases) EXPECT_EQ(Player::facingOf(c.degrees), c.facing) << c.degrees;
  lay(1, {3});
  rt::Ref<Player> p = participant(0)->player;
  for (const std::string* d : {&Player::DIR_LEFT, &Player::DIR_UP, &Player::DIR_RIGHT, &Player::DIR_DOWN}) {
    p->setDirection(*d);
    EXPECT_EQ(p->content->currentFrameLabel(), *d);
    // Each facing's frame has to carry its own st_mc child.
    EXPECT_NE(p->getClipByName("st_mc"), nullptr);
  }
  p->setSelected(true);
  ASSERT_EQ(p->filters().size(), 1u);
  const rt::GlowFilter g = p->filters()[0].glow;
  EXPECT_EQ(g.color, 0xFFFF00u);
  EXPECT_EQ(g.blurX, 8);
  EXPECT_EQ(g.strength, 3);
  p->setSelected(false);
  EXPECT_TRUE(p->filters().empty());
}

TEST_F(PiecesTest, CaptionPanelsShowTheFigureAndTheText) {
  lay(1, {6});
  auto box = GameSingleton::I()->getMessageBox();
  // setData takes either a bare text or a list of participant and text. With the bare text there
  // is no participant, and the icon stays on frame 1.
  box->setData("只有一句话");
  EXPECT_EQ(box->playerVO(), nullptr);
  EXPECT_EQ(box->msg(), "只有一句话");
  EXPECT_EQ(box->txt()->text(), "只有一句话");
  EXPECT_EQ(box->icon()->currentFrame(), 1);
  auto pc = rt::make<PlayerVO>(6, PlayerVO::TYPE_PC);
  box->setData(rt::Value::list({rt::Value(pc), "电脑走了"}));
  EXPECT_EQ(box->playerVO(), pc.get());
  // Frame 1 stands for no figure, so a figure is found at its id + 1: figure 6 on frame 7.
  EXPECT_EQ(box->icon()->currentFrame(), 7);
  EXPECT_EQ(box->icon()->getClipByName("st_mc")->currentFrame(), 3);
  box->dispose();
  EXPECT_EQ(GameSingleton::I()->getMessageBox(), box) << "pooled";
}

TEST_F(PiecesTest, ACutSceneDimsThePlayShowsItsCaptionAndCallsBackOnceAtItsEnd) {
  lay(1, {2, 7});
  // The caption panel takes its figure from the participant whose turn it is, here the one at
  // index 1 with figure 7, which matches the clip "917".
  manager::DiceGameManager::I()->step = 1;
  auto holder = rt::make<rt::Sprite>();
  host->addChild(holder);
  // The manager is given a plain pointer, so holder has to stay alive for as long as cut-scenes
  // play.
  manager::MovieManager::I()->container = holder.get();
  int calls = 0, frameAtEnd = 0;
  auto play = [&](const std::string& clip) {
    manager::MovieManager::I()->loadMovie(rt::Value::list({clip, "字幕"}), [&] {
      ++calls;
      // Read inside the callback, because the frame at the moment of ending is what counts.
      frameAtEnd = manager::MovieManager::I()->last()->currentFrame();
    });
  };
  play("917");
  display::Movie* m = manager::MovieManager::I()->last();
  ASSERT_EQ(holder->numChildren(), 1);
  EXPECT_EQ(m->position(), (rt::Point{512, 384}));
  EXPECT_EQ(m->content->symbolName(), "hdm.movie917");
  auto* black = dynamic_cast<display::Black*>(m->getChildAt(0));
  ASSERT_NE(black, nullptr);
  // The clip stands at the stage's centre, 512, 384, so the dimming has to begin at minus that to
  // cover the stage from its corner.
  EXPECT_EQ(black->x(), -512);
  EXPECT_EQ(black->y(), -384);
  ASSERT_NE(m->panel(), nullptr);
  EXPECT_EQ(m->panel()->playerVO(), participant(1).get()) << "the figure whose turn it is";
  EXPECT_EQ(m->panel()->msg(), "字幕");
  // Also relative to the centre: 384 + 284 puts the panel at y 668 on the stage.
  EXPECT_EQ(m->panel()->position(), (rt::Point{0, 284}));
  EXPECT_EQ(m->getChildAt(m->numChildren() - 1), m->panel()->content.get());
  int total = m->totalFrames();
  int ticks = 0;
  while (calls == 0 && ticks < 200) {
    frames(1);
    ++ticks;
  }
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(frameAtEnd, total - 2) << "two frames before the last";
  // The clip starts on frame 1, so frame total - 2 is reached after total - 3 ticks. A clip of 30
  // frames would end on frame 28 after 27.
  EXPECT_EQ(ticks, total - 3);
  EXPECT_EQ(holder->numChildren(), 0);
  // The dimming and the caption panel have both gone back to their pools.
  EXPECT_EQ(framework::utils::GameObjectPool::size(framework::utils::classOf<display::Black>()), 1u);
  EXPECT_EQ(framework::utils::GameObjectPool::size(framework::utils::classOf<display::MessageBox>()), 1u);
  frames(60);
  EXPECT_EQ(calls, 1);
  // The same event again starts from its first frame, on the cached cut-scene.
  play("917");
  EXPECT_EQ(manager::MovieManager::I()->last(), m);
  EXPECT_EQ(m->currentFrame(), 1);
  EXPECT_EQ(manager::MovieManager::I()->cached(), 1u);
  until([&] { return calls == 2; });
  play("4");
  until([&] { return calls == 3; });
  // Ending the player ends every cut-scene it made, not only the last.
  rt::Ref<display::Movie> first(m), second(manager::MovieManager::I()->last());
  EXPECT_EQ(manager::MovieManager::I()->cached(), 2u);
  // first and second hold references of their own, so both cut-scenes can still be asked for their
  // state after the manager has ended.
  manager::MovieManager::destory();
  EXPECT_TRUE(first->isDestored());
  EXPECT_TRUE(second->isDestored());
}

TEST_F(PiecesTest, TheDieShowsItsThrowAndTellsItWhenItHasRolled) {
  lay(1, {1, 2});
  manager::DiceGameManager::I()->step = 0;
  std::vector<int> thrown;
  auto id = GameEventDispatcher::I()->addEventListener(GameSingleton::END_DICE, [&](rt::Event& e) {
    thrown.push_back(static_cast<int>(static_cast<framework::event::GameEvent&>(e).data.toInt()));
  });
  for (int n : {1, 4, 6}) {
    manager::DiceGameManager::I()->playDice(n);
    // Clicks are locked from the moment of the throw, so that a second one can't start while the
    // die rolls.
    EXPECT_FALSE(framework::manager::GameManager::I()->canClick);
    auto* layer = framework::manager::EffectManager::I()->container.get();
    ASSERT_EQ(layer->numChildren(), 1);
    // The layer holds display objects; selfOf leads from one back to the game object that owns it.
    auto* dice = dynamic_cast<display::EffectDice*>(framework::display::ui::UIGameBase::selfOf(layer->getChildAt(0)));
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(dice->position(), (rt::Point{512, 384}));
    int face = 0;
    until([&] {
      // Read on each check and kept, so face holds the last number shown even if the clip is gone
      // by the time the throw is reported.
      if (auto* f = dice->getClipByName("num_mc")) face = f->currentFrame();
      return thrown.size() == static_cast<std::size_t>(n == 1 ? 1 : n == 4 ? 2 : 3);
    });
    EXPECT_EQ(face, n);
    EXPECT_EQ(thrown.back(), n);
    EXPECT_EQ(layer->numChildren(), 0);
  }
  runtime.seed(8);
  std::set<int> drawn;
  for (int i = 0; i < 40; ++i) {
    // 0 and 7 lie outside the faces 1 to 6, and for them the die draws a number itself. Both sides
    // of the range are tried in turn.
    manager::DiceGameManager::I()->playDice(i % 2 ? 0 : 7);
    drawn.insert(manager::DiceGameManager::I()->lastThrow());
    // Three throws were reported before this loop, so the first one here makes four.
    until([&] { return thrown.size() == static_cast<std::size_t>(4 + i); });
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6}));
  // 3 chosen throws and 40 drawn ones, with one sound each.
  EXPECT_EQ(count("hdm.s_dice"), 43);
  GameEventDispatcher::I()->removeEventListener(id);
}

class WheelTest : public PiecesTest {
 protected:
  // Opens the wheel for participant 0. lay() makes all participants people, so the type is changed
  // before the box is shown.
  box::BoxLottery* open(int type) {
    lay(1, {1, 2});
    participant(0)->type = type;
    manager::DiceGameManager::I()->step = 0;
    framework::manager::GameController::I()->showBox(framework::utils::classOf<box::BoxLottery>(),
                                                     rt::Value(rt::Callback([this](const rt::Value& t) {
                                                       results.push_back(static_cast<int>(t.toInt()));
                                                       // Records which box is open during the callback, so
                                                       // a test can tell whether the wheel had closed
                                                       // before it reported.
                                                       boxAtCall = framework::manager::BoxManager::I()->box();
                                                     })));
    return dynamic_cast<box::BoxLottery*>(framework::manager::BoxManager::I()->box());
  }
  std::vector<int> results;
  framework::display::box::BoxBase* boxAtCall = nullptr;
};

TEST_F(WheelTest, TheNeedleSettlesOnTheSectorAtOrAheadOfIt) {
  constexpr double s = 360.0 / 14;
  struct Case {
    double angle, target;
    int type;
  };
  // A sector is about 25.71 degrees. 170 / 25.71 is 6.61, rounded up to 7, so the target is 180;
  // -170 gives -6.61, rounded up to -6, about -154.29. The type is 11 plus the sector number
  // modulo 14: 7 gives 18, and -6 counts as 8 and gives 19.
  const Case cases[] = {{170, 180, 18},       {-170, -6 * s, 19}, {0, 0, 11},           {180, 180, 18},
                        {-180, -180, 18},     {179.9, 180, 18},   {-179.9, -6 * s, 19}, {3 * s, 3 * s, 14},
                        {-2 * s, -2 * s, 23}, {1, s, 12},         {s / 2, s, 12},       {-s / 2 + 0.01, 0, 11}};
  for (const Case& c : cases) {
    double t = box::BoxLottery::targetOf(c.angle);
    EXPECT_NEAR(t, c.target, 1e-9) << c.angle;
    EXPECT_GE(t, c.angle - 1e-9) << "only forward";
    EXPECT_LT(t - c.angle, s) << "by less than one sector";
    EXPECT_EQ(box::BoxLottery::typeOf(t), c.type) << c.angle;
  }
  // Both ends are included, as -7 and 7 are the same direction seen from either side.
  for (int k = -7; k <= 7; ++k) {
    int t = box::BoxLottery::typeOf(k * s);
    EXPECT_GE(t, 11);
    EXPECT_LE(t, 24);
  }
}

TEST_F(WheelTest, APersonStartsAndBrakesIt) {
  box::BoxLottery* b = open(PlayerVO::TYPE_PLAYER);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->isPC());
  EXPECT_EQ(b->status(), 1);
  EXPECT_TRUE(b->play_mc->visible());
  EXPECT_EQ(b->play_mc->currentFrame(), 1);
  EXPECT_FALSE(b->star->visible());
  frames(24 * 5);
  EXPECT_EQ(b->status(), 1) << "a person's wheel waits for the tap";
  tapObject(b->play_mc);
  EXPECT_EQ(b->status(), 2);
  EXPECT_EQ(b->play_mc->currentFrame(), 2);
  double before = b->needle->rotation();
  frames(1);
  // Rotation may wrap from 180 to -180 within the frame, so the difference is brought into 0 to
  // 360: from 170 to -142 is -312, plus 720 is 408, and modulo 360 that is 48.
  double turned = std::fmod(b->needle->rotation() - before + 720, 360);
  EXPECT_NEAR(turned, 48, 1e-9);
  frames(24 * 4);
  EXPECT_EQ(b->status(), 2) << "one tap keeps it spinning";
  EXPECT_EQ(b->speed(), 48);
  // Replaces the drawn brake, so the number of frames to a stop is known.
  b->setBrake(-2);
  tapObject(b->play_mc);
  EXPECT_EQ(b->status(), 3);
  EXPECT_FALSE(b->play_mc->visible());
  int n = 0;
  while (b->status() == 3 && n < 200) {
    frames(1);
    ++n;
  }
  // The count fits a braking phase that ends once the speed is below 6: 48 - 21 × 2 is still 6,
  // and 48 - 22 × 2 is 4.
  EXPECT_EQ(n, 22) << "the strongest brake";
  EXPECT_EQ(b->status(), 4);
  tapObject(b->needle);  // taps now do nothing
  until([&] { return b->status() == 5; });
  double rest = b->needle->rotation();
  // remainder gives the signed distance to the nearest multiple, so a needle a hair short of a
  // sector line passes as well as one a hair beyond.
  EXPECT_NEAR(std::remainder(rest, 360.0 / 14), 0, 1e-6);
  EXPECT_TRUE(b->star->visible());
  // Rotation 0 points up, while cosine and sine count from the right, hence the 90 degrees taken
  // off. At rest 0 the star stands 235 straight above the needle's pivot.
  double a = (rest - 90) * M_PI / 180;
  EXPECT_NEAR(b->star->x(), b->needle->x() + std::cos(a) * 235, 1e-6);
  EXPECT_NEAR(b->star->y(), b->needle->y() + std::sin(a) * 235, 1e-6);
  EXPECT_EQ(count("hdm.s_stop"), 1);
  // The result is reported about two seconds after the needle rests: not yet at 1900 ms, but by
  // 2100.
  runtime.advance(1900);
  EXPECT_TRUE(results.empty());
  runtime.advance(200);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], box::BoxLottery::typeOf(rest));
  EXPECT_EQ(boxAtCall, nullptr) << "called after the box has gone";
  frames(100);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(WheelTest, TheWeakestBrakeTakesEightyFourFrames) {
  box::BoxLottery* b = open(PlayerVO::TYPE_PLAYER);
  tapObject(b->play_mc);
  frames(3);
  // Drawn brakes lie from -2 up to but not including -0.5, so this stands for the weak end. After
  // 83 frames the speed is still about 6.5, and after 84 just under 6.
  b->setBrake(-0.5000001);
  tapObject(b->play_mc);
  int n = 0;
  while (b->status() == 3 && n < 200) {
    frames(1);
    ++n;
  }
  EXPECT_EQ(n, 84);
}

TEST_F(WheelTest, TheComputerSpinsAndBrakesByItself) {
  runtime.seed(21);
  box::BoxLottery* b = open(PlayerVO::TYPE_PC);
  // Taken right after opening, so the time measured at the end covers the waits as well as the
  // spin.
  std::int64_t opened = rt::getTimer();
  EXPECT_TRUE(b->isPC());
  EXPECT_FALSE(b->play_mc->visible());
  EXPECT_GE(b->brake(), -2);
  EXPECT_LT(b->brake(), -0.5);
  // The checks at 950 and 1050 ms bracket the start at about one second. By 3050 ms the computer
  // has begun to brake.
  runtime.advance(950);
  EXPECT_EQ(b->status(), 1);
  runtime.advance(100);
  EXPECT_EQ(b->status(), 2);
  runtime.advance(2000);
  EXPECT_EQ(b->status(), 3);
  until([&] { return !results.empty(); }, 24 * 12);
  ASSERT_EQ(results.size(), 1u);
  std::int64_t took = rt::getTimer() - opened;
  // The time depends on the brake drawn: the weakest takes 84 frames to the strongest's 22, hence
  // the wide window.
  EXPECT_GE(took, 6000);
  EXPECT_LE(took, 9000);
  EXPECT_GE(results[0], 11);
  EXPECT_LE(results[0], 24);
}

}  // namespace
}  // namespace hdmtest
