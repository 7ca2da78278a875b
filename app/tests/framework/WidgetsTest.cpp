// UIScore, the clocks, HP, drag pieces and the text items.
#include "FrameworkTest.h"
#include "framework/Framework.h"

using namespace framework;
using display::ui::Skin;

namespace {

class WidgetsTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // A stopped process runs no frame handlers, so it is started for every test here, after the
    // base set-up.
    utils::Process::I()->start();
  }
  // Reads the shown number as clip frames from left to right. Digits 1 to 9 sit on their own
  // frame, 0 on frame 10 and the minus sign on frame 12.
  static std::vector<int> frameList(const display::ui::UIScore& s) {
    std::vector<int> out;
    for (auto& d : s.digits()) out.push_back(d->currentFrame());
    return out;
  }
  static std::vector<double> xs(const display::ui::UIScore& s) {
    std::vector<double> out;
    for (auto& d : s.digits()) out.push_back(d->x());
    return out;
  }
  // A clip of n frames that stays where it is put.
  static rt::Ref<rt::MovieClip> clipOf(int n) {
    auto t = std::make_shared<rt::Timeline>();
    t->totalFrames = n;
    // A stop on every frame keeps the playhead still while the tests advance the stage, so
    // currentFrame tells only what the widget chose.
    for (int f = 1; f <= n; ++f) t->stops.push_back(f);
    return rt::make<rt::MovieClip>(t);
  }
};

TEST_F(WidgetsTest, ScoreDigitsFramesAndAlignment) {
  auto holder = rt::make<rt::Sprite>();
  auto s = rt::make<display::ui::UIScore>(holder.get(), std::string("b_num1"));
  struct Case {
    int v, len;
    std::string align;
    std::vector<int> frames;
    std::vector<double> xs;
  };
  // Digits stand 25 apart, and the alignment picks which point of the row lies at 0: the first
  // digit, the middle or the last. Padding looks at the length with its sign: "-12" already has 3
  // characters and gets no zeros, while "-5" is too short and is filled to three digits behind the
  // minus, giving 12, 10, 10, 5.
  for (const Case& c :
       {Case{123, 0, "align_center", {1, 2, 3}, {-25, 0, 25}}, Case{123, 0, "align_right", {1, 2, 3}, {-50, -25, 0}},
        Case{123, 0, "align_left", {1, 2, 3}, {0, 25, 50}}, Case{-5, 3, "align_left", {12, 10, 10, 5}, {0, 25, 50, 75}},
        Case{7, 2, "align_left", {10, 7}, {0, 25}}, Case{-12, 3, "align_left", {12, 1, 2}, {0, 25, 50}},
        Case{0, 0, "align_center", {10}, {0}}}) {
    s->align = c.align;
    s->setScore(c.v, c.len);
    EXPECT_EQ(frameList(*s), c.frames) << c.v;
    EXPECT_EQ(xs(*s), c.xs) << c.v << " " << c.align;
    EXPECT_EQ(s->score, c.v);
  }
  // However often the score changes, the holder keeps a single child with the digits inside, and
  // destory takes that child away.
  EXPECT_EQ(holder->numChildren(), 1);
  s->destory();
  EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(WidgetsTest, ScoreCountShowsWholeValuesAndEndsOnTarget) {
  auto holder = rt::make<rt::Sprite>();
  auto s = rt::make<display::ui::UIScore>(holder.get(), std::string("b_num1"));
  s->setScore(0);
  // Counts from 0 to 10 within one second, which is 24 frames, so the 30 below are enough to
  // finish. Values may repeat between frames but may not go back.
  s->setScore(10, 0, true, 1);
  int last = 0;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    EXPECT_GE(s->score, last);
    last = s->score;
  }
  EXPECT_EQ(s->score, 10);
  EXPECT_EQ(frameList(*s), (std::vector<int>{1, 10}));
  s->setScore(0, 0, true, 1);
  frames(6);
  EXPECT_GT(s->score, 0);
  // Arrives while the count towards 0 is still under way. If that count went on, it would
  // overwrite the 3 during the next 30 frames.
  s->setScore(3);
  frames(30);
  EXPECT_EQ(s->score, 3) << "a plain setScore ends the count";
}

TEST_F(WidgetsTest, ClockFramesFollowTheUsedShare) {
  auto clock = utils::create<display::ui::Clock>(Skin(clipOf(60)));
  clock->totalTime = 120;
  // The frame is the used share of the clip: 60 of 120 seconds gives half of 60 frames, 30. The
  // result stays between 1 and the last frame, so 0 still shows frame 1 and 500 shows frame 60.
  for (auto [t, f] : {std::pair{0, 1}, {1, 1}, {60, 30}, {120, 60}, {500, 60}}) {
    clock->setCurTime(t);
    EXPECT_EQ(clock->currentFrame(), f) << t;
  }
  clock->setCurTime(3);
  // Current time counts what has been used, so adding time lowers it: 3 - 5 stops at 0. A negative
  // amount uses time up, and -200 stops at the total of 100, where the clock is over.
  clock->addTime(5);
  EXPECT_EQ(clock->curTime(), 0);
  clock->totalTime = 100;
  clock->addTime(-200);
  EXPECT_EQ(clock->curTime(), 100);
  EXPECT_TRUE(clock->isOver());
  auto empty = utils::create<display::ui::Clock>(Skin(clipOf(60)));
  empty->setCurTime(5);
  EXPECT_EQ(empty->currentFrame(), 1) << "a clock with total time 0 shows frame 1";
}

TEST_F(WidgetsTest, ClockAnnouncesOnceAfterTotalSecondsOfTicks) {
  int overs = 0;
  event::GameEventDispatcher::I()->addEventListener(event::GameEvent::TIME_OVER, [&](rt::Event&) { ++overs; });
  auto clock = utils::create<display::ui::Clock>(Skin(clipOf(60)));
  clock->totalTime = 2;
  clock->startTimer();
  // Two seconds are 48 frames, so nothing may be sent after 47. Once the end is announced, the
  // clock also stops updating.
  frames(47);
  EXPECT_EQ(overs, 0);
  frames(1);
  EXPECT_EQ(overs, 1);
  EXPECT_FALSE(clock->useUpdate());
  // The tick count survives resetTimer: the first second after it is shorter.
  clock->resetTimer();
  clock->startTimer();
  frames(10);
  clock->stopTimer();
  clock->resetTimer();
  EXPECT_EQ(clock->ticks(), 10u);
  // The 10 ticks kept from before complete a second with only 14 more, so the current time reaches
  // 1 after 14 frames instead of 24.
  clock->startTimer();
  frames(14);
  EXPECT_EQ(clock->curTime(), 1);
  // Used up by addTime: announced when the running second completes.
  clock->addTime(-5);
  EXPECT_EQ(overs, 1);
  frames(24);
  EXPECT_EQ(overs, 2);
}

TEST_F(WidgetsTest, Clock2CountsDownInMinutesAndSeconds) {
  auto skin = rt::make<rt::MovieClip>();
  // The clock puts its minute and second digits into children with these names.
  for (const char* n : {"min", "sec"}) {
    auto c = rt::make<rt::Sprite>();
    c->setName(n);
    skin->addChild(c);
  }
  auto clock = utils::create<display::ui::Clock2>(Skin(skin), "b_num2");
  EXPECT_EQ(clock->totalTime(), 100u);
  struct Case {
    double t;
    std::vector<int> min, sec;
  };
  // The time set here is what remains. 100 reads 1:40, with 0 on frame 10, and 65 reads 1:05:
  // seconds are padded to two digits, minutes are not.
  for (const Case& c : {Case{100, {1}, {4, 10}}, Case{65, {1}, {10, 5}}, Case{9, {10}, {10, 9}}}) {
    clock->setCurTime(c.t);
    EXPECT_EQ(frameList(*clock->minUIScore), c.min) << c.t;
    EXPECT_EQ(frameList(*clock->secUIScore), c.sec) << c.t;
  }
}

TEST_F(WidgetsTest, Clock2SecondsOnlyEndsAtZero) {
  int overs = 0;
  event::GameEventDispatcher::I()->addEventListener(event::GameEvent::TIME_OVER, [&](rt::Event&) { ++overs; });
  auto skin = rt::make<rt::MovieClip>();
  auto sec = rt::make<rt::Sprite>();
  sec->setName("sec");
  skin->addChild(sec);
  auto clock = utils::create<display::ui::Clock2>(Skin(skin), "b_num2", 25, true);
  // The new total is shown at once, before the timer starts, and without a leading zero in this
  // mode.
  clock->setTotalTime(3);
  EXPECT_EQ(frameList(*clock->secUIScore), std::vector<int>{3});
  clock->startTimer();
  // One frame short of three full seconds. The next frame brings the display to 0, frame 10, and
  // sends the event at the same moment.
  frames(3 * 24 - 1);
  EXPECT_EQ(overs, 0);
  frames(1);
  EXPECT_EQ(overs, 1);
  EXPECT_EQ(frameList(*clock->secUIScore), std::vector<int>{10});
}

TEST_F(WidgetsTest, HPMarks) {
  auto skin = rt::make<rt::MovieClip>();
  for (int i = 1; i <= 5; ++i) {
    auto m = clipOf(2);
    m->setName("hp" + std::to_string(i));
    skin->addChild(m);
  }
  // The maximum comes from the marks found in the skin, hp1 to hp5, and the widget starts full.
  auto hp = utils::create<display::ui::HP>(Skin(skin));
  EXPECT_EQ(hp->maxHp(), 5);
  EXPECT_EQ(hp->value(), 5);
  struct Case {
    int set, value;
  };
  // Values outside 0..5 are cut to the nearer end. Marks up to the value show frame 1 and the rest
  // frame 2, so at 3 the marks hp4 and hp5 change.
  for (Case c : {Case{3, 3}, Case{9, 5}, Case{-1, 0}}) {
    hp->setValue(c.set);
    EXPECT_EQ(hp->value(), c.value);
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(dynamic_cast<rt::MovieClip*>(skin->getChildByName("hp" + std::to_string(k)))->currentFrame(),
                k <= c.value ? 1 : 2);
  }
  // The last case left the value at 0, where no mark is current. Otherwise the current mark is the
  // one numbered like the value.
  EXPECT_EQ(hp->curMC(), nullptr);
  hp->setValue(2);
  EXPECT_EQ(hp->curMC(), skin->getChildByName("hp2"));
  // A skin without marks has a maximum of 0, so any value set is cut to 0.
  auto none = utils::create<display::ui::HP>(Skin(clipOf(1)));
  none->setValue(3);
  EXPECT_EQ(none->value(), 0);
}

// A drag piece whose subclass can refuse the release handler, as a game may do. It lets the test
// below check that ending a drag does not depend on that handler running.
class TestPiece : public display::ui::DragBase {
 public:
  explicit TestPiece(Skin s) : DragBase(std::move(s)) {}
  bool gate = true;

 protected:
  void releaseHandler() override {
    if (!gate) return;  // a game's own gate
    DragBase::releaseHandler();
  }
};

TEST_F(WidgetsTest, DragEndsOnEveryReleaseWhateverTheGates) {
  auto layer = rt::make<rt::Sprite>();
  stage().addChild(layer);
  auto skin = rt::make<rt::MovieClip>();
  skin->graphics().beginFill(0xFF0000);
  skin->graphics().drawCircle(0, 0, 30);
  skin->setX(200);
  skin->setY(200);
  layer->addChild(skin);
  auto piece = utils::create<TestPiece>(Skin(skin));
  struct Case {
    bool canDrag, gate;
  };
  // Each round starts with both gates open so that the drag can begin, then closes at most one
  // while the piece is held.
  for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
    piece->changeCanDrag(true);
    piece->gate = true;
    stage().pointerDown(200, 200);
    ASSERT_TRUE(piece->dragging());
    EXPECT_TRUE(piece->selected());
    stage().pointerMove(260, 230);
    EXPECT_EQ(skin->x(), 260);
    piece->changeCanDrag(c.canDrag);
    piece->gate = c.gate;
    stage().pointerUp(900, 700);  // outside the piece
    // A repeated release, again away from the piece, must be harmless once the drag is over.
    stage().pointerUp(900, 700);
    EXPECT_FALSE(piece->dragging()) << c.canDrag << c.gate;
    EXPECT_FALSE(piece->selected());
    EXPECT_EQ(stage().dragTarget(), nullptr);
    stage().pointerMove(100, 100);
    // Puts the circle of radius 30 back under the point where the next round presses.
    skin->setX(200);
    skin->setY(200);
  }
  piece->destory();
}

TEST_F(WidgetsTest, GoBackReachesHomeInAQuarterSecondIgnoringPresses) {
  auto layer = rt::make<rt::Sprite>();
  stage().addChild(layer);
  auto skin = rt::make<rt::MovieClip>();
  skin->graphics().beginFill(0xFF0000);
  skin->graphics().drawCircle(0, 0, 30);
  layer->addChild(skin);
  auto piece = utils::create<display::ui::DragBase>(Skin(skin));
  piece->goBack();
  EXPECT_EQ(skin->x(), 0) << "without a home it stays";
  piece->initPoint = rt::Point{100, 100};
  skin->setX(300);
  skin->setY(300);
  piece->goBack();
  // Three frames are 125 ms, half of the quarter second, so the piece is still on its way. The
  // press aims at its present position; a miss would prove nothing.
  frames(3);
  stage().pointerDown(skin->x(), skin->y());
  EXPECT_FALSE(piece->dragging());
  stage().pointerUp(skin->x(), skin->y());
  frames(4);  // 7 frames = 292 ms
  EXPECT_EQ(skin->x(), 100);
  EXPECT_EQ(skin->y(), 100);
  // Once home, the piece accepts presses again.
  stage().pointerDown(100, 100);
  EXPECT_TRUE(piece->dragging());
  stage().pointerUp(100, 100);
  // A second press listener keeps beginDrag from adding another.
  piece->deleteDrag();
  skin->addEventListener(rt::MouseEvent::MOUSE_DOWN, [](rt::Event&) {});
  // deleteDrag removed the piece's own press listener, and the foreign one on the skin makes
  // beginDrag skip adding it back, so the press starts no drag.
  piece->beginDrag();
  stage().pointerDown(100, 100);
  EXPECT_FALSE(piece->dragging());
  stage().pointerUp(100, 100);
}

TEST_F(WidgetsTest, OneLineTextShrinksToItsFirstWidth) {
  auto skin = rt::make<rt::MovieClip>();
  auto tf = rt::make<rt::TextField>();
  tf->setName("_txt");
  rt::TextFormat f;
  f.size = 20;
  tf->setDefaultTextFormat(f);
  tf->setBoxSize(100, 30);
  tf->setX(10);
  tf->setY(20);
  skin->addChild(tf);
  auto item = utils::create<display::text::OneLineTxtItemCenter>(Skin(skin));
  // The holder sits at the centre of the original box: 10 + 100 / 2 = 60 and 20 + 30 / 2 = 35.
  // Scaling it therefore shrinks the text towards the middle.
  EXPECT_EQ(item->holder()->x(), 60);
  EXPECT_EQ(item->holder()->y(), 35);
  for (const std::string& text : {std::string("ab"), std::string("a much longer line of text")}) {
    item->setText(text);
    EXPECT_EQ(item->text(), text);
    double tw = tf->textWidth();
    // The text needs 32 units beyond its own width. If that exceeds 100, the box grows to fit and
    // the holder scales down to match: a text width of 168 gives a box of 200 at scale 0.5, still
    // 100 on screen.
    if (tw + 32 < 100) {
      EXPECT_EQ(item->holder()->scaleX(), 1) << text;
      EXPECT_EQ(tf->boxWidth(), 100);
    } else {
      EXPECT_NEAR(item->holder()->scaleX(), 100 / (tw + 32), 1e-9) << text;
      EXPECT_NEAR(tf->boxWidth(), tw + 32, 1e-9);
    }
    EXPECT_NEAR(tf->x(), -tf->boxWidth() / 2, 1e-9);
  }
}

TEST_F(WidgetsTest, MultiLineTextFitsItsHeight) {
  auto skin = rt::make<rt::MovieClip>();
  auto tf = rt::make<rt::TextField>();
  tf->setName("_txt");
  tf->setBoxSize(120, 40);
  tf->setY(100);
  skin->addChild(tf);
  auto item = utils::create<display::text::MultiLineTxtItem>(Skin(skin));
  item->setText("one two three four five six seven eight nine ten");
  // The field takes the text height plus 5 and moves so that its middle stays at 100 + 40 / 2 =
  // 120. A text 55 high would give a height of 60 and a y of 90.
  EXPECT_NEAR(tf->height(), tf->textHeight() + 5, 1e-9);
  EXPECT_NEAR(tf->y() + tf->height() / 2, 120, 1e-9);
}

}  // namespace
