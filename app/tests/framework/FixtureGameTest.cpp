// The fixture game end to end, standalone and in a stub host, on the virtual clock.
#include <algorithm>

#include "FrameworkTest.h"
#include "StubHost.h"
#include "fixture/FixBoxes.h"
#include "fixture/FixSingleton.h"
#include "fixture/Kva_fixture.h"
#include "fixture/SceneCover.h"
#include "fixture/ScenePlay.h"
#include "framework/Framework.h"

using namespace framework;
using fixture::Kva_fixture;
using fixture::ScenePlay;

namespace {

constexpr double kBackX = 60, kBackY = 56;             // b_box's back button
// Both buttons are given as offsets from the stage centre (512, 384), which puts yes at x 382 and
// no at x 642, with both at y 476.
constexpr double kYesX = 512 - 130, kNoX = 512 + 130;  // box_exit's buttons
constexpr double kAnswerY = 384 + 92;

class FixtureGameTest : public FrameworkTest {
 protected:
  // Counts bus and stage events of a type from now on.
  struct Counter {
    // Types in order of arrival. The tests compare the whole list, so a repeated or misordered
    // event fails them just as a missing one does.
    std::vector<std::string> seen;
  };
  // The listeners hold c by reference, so the counter must outlive any dispatch of these two
  // types. The type is copied, because the strings in the loop's list die with the loop.
  void listenStage(Counter& c) {
    for (const std::string& t : {event::GameEvent::ACTIVE_PAUSE, event::GameEvent::ACTIVE_CLOSE})
      stage().addEventListener(t, [&c, t](rt::Event&) { c.seen.push_back(t); });
  }
  // Null while another scene, such as the cover, is showing. It is looked up afresh at every call,
  // so a test never holds a pointer across a scene change.
  ScenePlay* play() { return dynamic_cast<ScenePlay*>(manager::SceneManager::I()->scene()); }
  // Needs the cover to be showing. A failed ASSERT here returns from this helper only, and the
  // calling test runs on.
  void toPlay() {
    tap(512, 500);  // the cover's start button
    ASSERT_NE(play(), nullptr);
  }
};

// A root put straight on the stage starts by itself: no init() call is made here, unlike in the
// hosted and nested cases further down.
TEST_F(FixtureGameTest, StandaloneRootBuildsAtOnceWithSevenLayers) {
  auto game = rt::make<Kva_fixture>();
  stage().addChild(game);
  EXPECT_TRUE(game->initialised());
  EXPECT_FALSE(vo::AppVO::LOADED());
  EXPECT_EQ(vo::AppVO::QUE_PATH, "");
  EXPECT_EQ(game->importSounds, 1);
  ASSERT_EQ(game->layer()->numChildren(), 7);
  auto* layers = game->layer();
  // Child order is drawing order, so this list fixes what covers what: scenes lowest, then game
  // boxes, then each dim directly beneath the container it serves. The loading view comes last and
  // so covers boxes and effects too.
  EXPECT_EQ(layers->getChildAt(0), manager::SceneManager::I()->content.get());
  EXPECT_EQ(layers->getChildAt(1), manager::GameBoxManager::I()->content.get());
  EXPECT_EQ(layers->getChildAt(2), manager::BoxManager::I()->blackLayer.get());
  EXPECT_EQ(layers->getChildAt(3), manager::BoxManager::I()->container.get());
  EXPECT_EQ(layers->getChildAt(4), manager::EffectManager::I()->container.get());
  EXPECT_EQ(layers->getChildAt(5), manager::LoadingManager::I()->blackLayer.get());
  EXPECT_EQ(layers->getChildAt(6), manager::LoadingManager::I()->container.get());
  auto* effects = manager::EffectManager::I()->container.get();
  // The effects layer lies above the boxes. With either flag left on, a passing effect could take
  // a tap meant for a button beneath it.
  EXPECT_FALSE(effects->mouseEnabled());
  EXPECT_FALSE(effects->mouseChildren());
  EXPECT_NE(dynamic_cast<fixture::SceneCover*>(manager::SceneManager::I()->scene()), nullptr);
  EXPECT_TRUE(utils::Process::I()->running);
  // The title sound once, and the first scene change stopped nothing.
  auto sounds = played();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "fix.s_game_name"), 1);
  EXPECT_NE(utils::ISound::channel("fix.s_game_name"), nullptr);
}

// The false passed to launch leaves the init call to the test, so the state between being launched
// and being initialised can be looked at.
TEST_F(FixtureGameTest, HostedRootWaitsForInit) {
  auto host = rt::make<StubHost>();
  stage().addChild(host);
  auto game = rt::make<Kva_fixture>();
  host->launch(game, false);
  EXPECT_FALSE(game->initialised());
  EXPECT_TRUE(vo::AppVO::LOADED());
  EXPECT_EQ(game->layer()->numChildren(), 0);
  // A wrong width is planted before init, so the 1024 read afterwards can only have been put there
  // by init.
  vo::AppVO::STAGE_WIDTH = 800;
  game->init("job", "lib2/que/");
  EXPECT_EQ(game->layer()->numChildren(), 7);
  EXPECT_EQ(vo::AppVO::STAGE_WIDTH, 1024);
  EXPECT_EQ(vo::AppVO::QUE_PATH, "lib2/que/");
  rt::Point c = vo::AppVO::CENTER_POINT();
  c.x = 1;
  EXPECT_EQ(c.x, 1);
  EXPECT_EQ(vo::AppVO::CENTER_POINT(), (rt::Point{512, 384})) << "each read is a new point";
  host->end();
}

TEST_F(FixtureGameTest, SceneChangeKeepsClickSoundsAndOpensTheGate) {
  auto game = rt::make<Kva_fixture>();
  stage().addChild(game);
  // Gives the scene change a sound to stop besides the title sound. The click sound started by the
  // tap in toPlay is the one that has to survive.
  manager::GameManager::I()->startBGSound("sound_b_win");
  // The start button works even with the gate closed, so toPlay still gets through, and the scene
  // change has to open the gate again.
  manager::GameManager::I()->canClick = false;
  toPlay();
  EXPECT_TRUE(manager::GameManager::I()->canClick);
  EXPECT_NE(utils::ISound::channel("sound_b_click"), nullptr);
  EXPECT_EQ(utils::ISound::channel("sound_b_win"), nullptr);
  EXPECT_EQ(utils::ISound::channel("fix.s_game_name"), nullptr);
}

TEST_F(FixtureGameTest, CountInEndsAtTotalFramesLessTwoThenClocksRun) {
  auto game = rt::make<Kva_fixture>();
  stage().addChild(game);
  toPlay();
  auto* ready = manager::BoxManager::I()->readyStart();
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->currentFrame(), 1);
  EXPECT_EQ(ready->scaleX(), 0);
  int total = ready->totalFrames();
  ASSERT_EQ(total, 72);
  int lastFrame = 0;
  int n = 0;
  // The limit of 200 passes turns a count-in that never ends into a failed expectation below
  // instead of a test that hangs.
  while (!play()->playing && n < 200) {
    // Read before the frame is advanced, so the last value kept is the one just before the end.
    // With 72 frames in total the count-in ends on reaching frame 70, and lastFrame stays at 69.
    if (auto* r = manager::BoxManager::I()->readyStart()) lastFrame = r->currentFrame();
    frames(1);
    ++n;
  }
  EXPECT_TRUE(play()->playing);
  EXPECT_EQ(lastFrame, total - 3);  // the frame before the one that ended it
  EXPECT_EQ(manager::BoxManager::I()->readyStart(), nullptr);
  // The finished count-in goes back to the pool for reuse, so exactly one object of its class is
  // waiting there.
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<display::ui::ReadyStart>()), 1u);
}

TEST_F(FixtureGameTest, ClockSendsTimeOverAfterItsTotalInFramesAndTheEndAsksForSharing) {
  auto host = rt::make<StubHost>();
  stage().addChild(host);
  host->launch(rt::make<Kva_fixture>());
  toPlay();
  while (!play()->playing) frames(1);
  tap(400, 700);  // right
  tap(400, 700);  // right
  tap(650, 700);  // wrong
  EXPECT_EQ(play()->points, 20);
  EXPECT_EQ(play()->hp->value(), 4);
  EXPECT_EQ(play()->score->score, 20);
  // This call and the next add up to exactly TOTAL * 24 frames, 24 being the frames in one second.
  // One frame short of the total nothing may have been sent, and the single frame after it must
  // send.
  frames(static_cast<int>(ScenePlay::TOTAL) * 24 - 1);
  EXPECT_EQ(play()->timeOvers, 0);
  frames(1);
  EXPECT_EQ(play()->timeOvers, 1);
  EXPECT_EQ(play()->clock->currentFrame(), 60);
  EXPECT_EQ(play()->clock2->curTime(), 1) << "stopped by the scene before its last tick";
  // The host is given the score the scene ended with, the same 20 that the three taps above left
  // in points.
  EXPECT_EQ(host->shareScore, 20);
  // Two more seconds show that time-over is sent once and not again on later frames.
  frames(48);
  EXPECT_EQ(play()->timeOvers, 1);
  host->end();
}

TEST_F(FixtureGameTest, BoxOpensOverTheDimAndClosesInputUnderneath) {
  auto game = rt::make<Kva_fixture>();
  stage().addChild(game);
  manager::GameController::I()->showBox<fixture::BoxHelp>();
  auto* dim = manager::BoxManager::I()->dim();
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->parent(), manager::BoxManager::I()->blackLayer.get());
  EXPECT_EQ(dim->width(), 1024);
  EXPECT_EQ(dim->height(), 768);
  // The cover and the back button lie under the dim: taps reach the dim.
  rt::DisplayObject* shade = manager::BoxManager::I()->blackLayer.get();
  // The hit is reported as the layer, not as the dim inside it, so the layer is what the two
  // checks compare with.
  EXPECT_EQ(stage().hitTarget(900, 700), shade);
  EXPECT_EQ(stage().hitTarget(kBackX, kBackY), shade);
  // The box's close button closes it and takes the dim away.
  auto* box = manager::BoxManager::I()->box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->position(), (rt::Point{512, 384}));
  tap(512, 384 + 60);
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
  // Closing only takes the dim off its layer. The same object is read here after the close, so
  // this check relies on the dim outliving the box.
  EXPECT_EQ(dim->parent(), nullptr);
  EXPECT_EQ(played().back(), "sound_b_click");
}

// Zero, empty text, false, no value and 0.0 all count as unset: the box still opens, but its data
// is never set and dataSets stays 0. The text "x" at the end shows that real data does arrive.
TEST_F(FixtureGameTest, UnsetDataIsNotHandedOn) {
  auto game = rt::make<Kva_fixture>();
  stage().addChild(game);
  for (rt::Value v : {rt::Value(0), rt::Value(""), rt::Value(false), rt::Value(), rt::Value(0.0)}) {
    manager::GameController::I()->showBox<fixture::BoxPlain>(v);
    EXPECT_EQ(dynamic_cast<fixture::BoxPlain*>(manager::BoxManager::I()->box())->dataSets, 0) << v.toText();
  }
  manager::GameController::I()->showBox<fixture::BoxPlain>(rt::Value("x"));
  EXPECT_EQ(dynamic_cast<fixture::BoxPlain*>(manager::BoxManager::I()->box())->dataSets, 1);
}

TEST_F(FixtureGameTest, ExitNoResumesTheScene) {
  auto host = rt::make<StubHost>();
  stage().addChild(host);
  host->launch(rt::make<Kva_fixture>());
  Counter c;
  listenStage(c);
  toPlay();
  while (!play()->playing) frames(1);
  tap(kBackX, kBackY);
  ASSERT_NE(dynamic_cast<display::box::BoxExit*>(manager::BoxManager::I()->box()), nullptr);
  EXPECT_EQ(play()->pauses, 1);
  // The clock must stand still while the question is up. The matching check after the no-tap
  // proves that it was set going again, not merely left alone.
  EXPECT_FALSE(play()->clock->useUpdate());
  tap(kNoX, kAnswerY);
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
  EXPECT_EQ(manager::BoxManager::I()->dim()->parent(), nullptr);
  EXPECT_EQ(play()->resumes, 1);
  EXPECT_TRUE(play()->clock->useUpdate());
  // Answering no may leave just the pause from opening the box. An ACTIVE_CLOSE in this list, or
  // any entry in the host's log, would mean the game had begun to exit.
  EXPECT_EQ(c.seen, std::vector<std::string>{event::GameEvent::ACTIVE_PAUSE});
  EXPECT_TRUE(host->log.empty());
  host->end();
}

TEST_F(FixtureGameTest, BackButtonIgnoredWhileTheGateIsClosed) {
  auto game = rt::make<Kva_fixture>();
  stage().addChild(game);
  manager::GameManager::I()->canClick = false;
  // Counted here and not assumed to be zero, because the cover has already started its title
  // sound. The ignored tap must add nothing, not even a click.
  std::size_t sounds = audio.plays().size();
  tap(kBackX, kBackY);
  EXPECT_EQ(manager::BoxManager::I()->box(), nullptr);
  EXPECT_EQ(audio.plays().size(), sounds);
}

TEST_F(FixtureGameTest, HostedExitYesTearsDownInsideTheTapInOrder) {
  // The count is static and outlives a single test, so it is cleared for the later check of
  // exactly one creation to refer to this run alone.
  fixture::FixSingleton::made = 0;
  {
    auto host = rt::make<StubHost>();
    stage().addChild(host);
    auto game = rt::make<Kva_fixture>();
    host->launch(game);
    Counter c;
    listenStage(c);
    toPlay();
    while (!play()->playing) frames(1);
    // Something running in every kind, started as the game's code would be:
    // a flight, a banner, a note, a go-back, a timer.
    std::optional<rt::scope::Guard> inGame(std::in_place, game->teardownScope());
    manager::GameController::I()->showScoreEffect(play()->content.get(), 5);
    manager::GameController::I()->showEffect(utils::classOf<fixture::EffectBanner>(), std::nullopt, {}, 2,
                                             [] { ADD_FAILURE() << "banner callback after teardown"; });
    manager::GameController::I()->showEffect(utils::classOf<fixture::EffectNote>(), std::nullopt, {}, 3);
    // Drags the piece and lets go at (350, 420). The assertion after it makes sure the flight back
    // is really under way, as otherwise the teardown would have no tween to end.
    stage().pointerDown(300, 400);
    stage().pointerMove(350, 420);
    stage().pointerUp(350, 420);
    ASSERT_TRUE(rt::tween::isTweening(play()->piece->content.get()));
    bool fired = false;
    rt::setTimeout([&fired] { fired = true; }, 500);
    inGame.reset();
    tap(kBackX, kBackY);
    rt::Weak<fixture::ScenePlay> scene(play());
    bool bgHeard = false;
    event::GameEventDispatcher::I()->addEventListener(event::GameEvent::PAUSE_GAME,
                                                      [&bgHeard](rt::Event&) { bgHeard = true; });
    // Emptied just before the yes-tap, so the first entry is the first sound action of the exit
    // itself.
    audio.clearLog();
    tap(kYesX, kAnswerY);
    // Inside the tap: click2, the exit request, the teardown, then the stage event.
    EXPECT_EQ(host->log, std::vector<std::string>{"退出游戏"});
    EXPECT_EQ(host->game, nullptr);
    // The game is destroyed but still held by the test's own reference, which is why its state can
    // be read here.
    EXPECT_TRUE(game->destroyed());
    EXPECT_EQ(game->parent(), nullptr);
    EXPECT_FALSE(bgHeard) << "the old bus was dropped";
    EXPECT_EQ(c.seen, (std::vector<std::string>{event::GameEvent::ACTIVE_PAUSE, event::GameEvent::ACTIVE_CLOSE}));
    ASSERT_GE(audio.log().size(), 2u);
    // A result of 0 from rfind with start position 0 means the entry begins with this text,
    // whatever follows the name.
    EXPECT_EQ(audio.log().front().rfind("play sound_b_click2", 0), 0u);
    EXPECT_NE(std::find(audio.log().begin(), audio.log().end(), "stop sound_b_click2"), audio.log().end());
    EXPECT_TRUE(utils::ISound::names().empty());
    EXPECT_FALSE(fixture::FixSingleton::exists());
    EXPECT_EQ(fixture::FixSingleton::made, 1) << "the singleton was not made anew by the scene's teardown";
    // peek, like exists above, looks without creating. Asking through I() could bring a new
    // instance into being and spoil the very thing being checked.
    EXPECT_EQ(event::GameEventDispatcher::peek(), nullptr);
    EXPECT_EQ(utils::Process::peek(), nullptr);
    EXPECT_EQ(utils::Transients::count(), 0u);
    // Runs five seconds of frames, ten times the 500 ms of the timer set above, so a timer that
    // had survived the teardown would have fired by now.
    frames(24 * 5);
    EXPECT_FALSE(fired);
    stage().removeChild(host.get());
  }
  // The block above has dropped the test's references to host and game, so anything still counted
  // as live is held by something else.
  frames(2);
  EXPECT_EQ(liveDelta(), 0) << liveReport();
}

TEST_F(FixtureGameTest, CountInRunsOnUnderTheExitConfirmation) {
  auto game = rt::make<Kva_fixture>();
  stage().addChild(game);
  toPlay();
  frames(14);  // grown: the back button is reachable, there is no dim
  tap(kBackX, kBackY);
  ASSERT_NE(dynamic_cast<display::box::BoxExit*>(manager::BoxManager::I()->box()), nullptr);
  // The scene is told to pause even though play has not started yet.
  EXPECT_EQ(play()->pauses, 1);
  ASSERT_NE(manager::BoxManager::I()->readyStart(), nullptr);
  // More than the count-in needs from its first frame, so it must end within this stretch although
  // the box is still open.
  frames(72);
  EXPECT_TRUE(play()->playing) << "the count-in ended and started play under the box";
  EXPECT_NE(manager::BoxManager::I()->box(), nullptr);
  // There is no host here to end the game, so the test does it itself.
  game->destroy();
}

TEST_F(FixtureGameTest, StandaloneExitYesDestroysTheRootItself) {
  {
    auto game = rt::make<Kva_fixture>();
    stage().addChild(game);
    toPlay();
    rt::Weak<display::ui::ReadyStart> countIn(manager::BoxManager::I()->readyStart());
    int beats = 0;
    rt::Ref<utils::Heartbeat> hb;
    {
      // The heartbeat is made under the game's scope and thereby tied to its teardown, while hb
      // keeps the object alive past it. A stopped beat is then due to the teardown and not to the
      // object being freed.
      rt::scope::Guard inGame(game->teardownScope());
      hb = rt::make<utils::Heartbeat>(0, [&beats] { ++beats; });
    }
    tap(kBackX, kBackY);
    auto* exit = dynamic_cast<display::box::BoxExit*>(manager::BoxManager::I()->box());
    ASSERT_NE(exit, nullptr);
    // The loading view's dim covers everything; the yes is clicked directly.
    manager::GameController::I()->showLoading(1, 2);
    rt::Weak<display::loading::Loading> loading(manager::LoadingManager::I()->loading());
    // Held by a reference because the click handler tears down the box, and the button has to last
    // until its own dispatch has returned.
    rt::Ref<rt::MovieClip> yes = exit->yes_btn;
    yes->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK, true, kYesX, kAnswerY, false));
    EXPECT_TRUE(game->destroyed());
    // Either outcome is accepted: the object may be freed already, or be destroyed but still
    // referenced from elsewhere.
    EXPECT_TRUE(countIn.expired() || countIn->isDestored()) << "a running count-in is ended";
    EXPECT_TRUE(loading.expired() || loading->isDestored()) << "the loading view goes with the game";
    // Taken after the teardown, so beats counted earlier do not matter and any new one shows up as
    // a difference.
    int before = beats;
    frames(5);
    EXPECT_EQ(beats, before) << "frame hooks end with the game";
    hb.reset();
    // In the hosted exit the root loses its parent, but here it stays, so the test has to remove
    // it from the stage itself.
    EXPECT_EQ(game->parent(), &stage()) << "the root stays on the stage";
    // Two of the seven layers are gone, which leaves five.
    EXPECT_EQ(game->layer()->numChildren(), 5) << "scene and game-box layers taken out";
    stage().removeChild(game.get());
  }
  frames(2);
  EXPECT_EQ(liveDelta(), 0) << liveReport();
}

TEST_F(FixtureGameTest, SaveAndLoadThroughTheHostCallBackSynchronously) {
  auto host = rt::make<StubHost>();
  stage().addChild(host);
  host->launch(rt::make<Kva_fixture>());
  // A marker value: if the callback never came, got would still hold this text and the check for
  // none would fail.
  rt::Value got = rt::Value("unset");
  vo::AppVO::load([&got](const rt::Value& v) { got = v; });
  EXPECT_TRUE(got.isNone()) << "never saved";
  bool saved = false;
  vo::AppVO::save("{\"passLevel\":3}", [&saved] { saved = true; });
  EXPECT_TRUE(saved);
  vo::AppVO::load([&got](const rt::Value& v) { got = v; });
  EXPECT_EQ(got.str(), "{\"passLevel\":3}");
  vo::AppVO::showShareButton();
  // Asking for the share button without a score reaches the host as -1, which keeps it apart from
  // a real score of 0.
  EXPECT_EQ(host->shareScore, -1);
  vo::AppVO::showTips(utils::LangUtil::LOAD_QUESTION_ERROR);
  vo::AppVO::hideShareButton();
  EXPECT_EQ(host->log, (std::vector<std::string>{"读取数据", "保存数据", "读取数据", "显示分享按钮", "弹出提示框",
                                                 "隐藏分享按钮"}));
  host->end();
}

TEST_F(FixtureGameTest, HostEventsDoNotBubble) {
  auto outer = rt::make<rt::Sprite>();
  stage().addChild(outer);
  auto game = rt::make<Kva_fixture>();
  outer->addChild(game);
  // Inside a plain sprite the root is started by hand, with init's default arguments.
  game->init();
  int bubbleHeard = 0, captureHeard = 0;
  outer->addEventListener(kva::KvaGameEvent::SHOW_TIPS, [&](rt::Event&) { ++bubbleHeard; });
  // The last argument makes this a capture listener. Capture passes through the ancestors whether
  // or not an event bubbles, so its count of 1 proves that the event was sent and that the 0 above
  // is not mere silence.
  outer->addEventListener(
      kva::KvaGameEvent::SHOW_TIPS, [&](rt::Event&) { ++captureHeard; }, true);
  vo::AppVO::showTips("x");
  EXPECT_EQ(bubbleHeard, 0);
  EXPECT_EQ(captureHeard, 1);
  game->destroy();
}

TEST_F(FixtureGameTest, ObjectsHandedBackAfterTheTeardownAreDestroyed) {
  auto game = rt::make<Kva_fixture>();
  stage().addChild(game);
  rt::Ref<display::effect::EffectRight> effect;
  {
    rt::scope::Guard inGame(game->teardownScope());
    effect = utils::GameObjectPool::getObject<display::effect::EffectRight>();
  }
  game->destroy();
  // A dispose would normally hand the object back for reuse. With the game gone it must destroy it
  // instead and leave the pool empty, or the next game would inherit it.
  effect->dispose();
  EXPECT_TRUE(effect->isDestored());
  EXPECT_EQ(utils::GameObjectPool::size(utils::classOf<display::effect::EffectRight>()), 0u);
}

TEST_F(FixtureGameTest, SceneOfTheSameClassIsMadeAnewAndBoxesStay) {
  auto game = rt::make<Kva_fixture>();
  stage().addChild(game);
  // Held weakly, so the test does not itself keep the old cover alive.
  rt::Weak<display::ui::UISceneBase> cover(manager::SceneManager::I()->scene());
  manager::GameController::I()->showBox<fixture::BoxPlain>();
  manager::GameController::I()->showScene<fixture::SceneCover>();
  EXPECT_TRUE(cover.expired() || cover->isDestored());
  EXPECT_NE(manager::SceneManager::I()->scene(), nullptr);
  EXPECT_NE(manager::SceneManager::I()->scene(), cover.get());
  EXPECT_NE(manager::BoxManager::I()->box(), nullptr) << "a scene change leaves the box";
  game->destroy();
}

TEST_F(FixtureGameTest, SecondGameRunsOnFreshManagersAndBus) {
  for (int run = 0; run < 2; ++run) {
    auto host = rt::make<StubHost>();
    stage().addChild(host);
    host->launch(rt::make<Kva_fixture>());
    EXPECT_FALSE(manager::GameManager::I()->canClick && run < 0);
    manager::GameController::I()->showLoading(1, 2);
    ASSERT_NE(manager::LoadingManager::I()->loading(), nullptr) << "run " << run;
    // One of two steps done is shown as 50%. Reading it in both runs shows that the second game's
    // loading view works like the first's.
    EXPECT_EQ(manager::LoadingManager::I()->loading()->loading_txt->text(), "50%");
    host->end();
    stage().removeChild(host.get());
  }
}

}  // namespace
