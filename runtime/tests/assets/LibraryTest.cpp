/*
 * Loads asset libraries from JSON, builds display objects from their symbols and compares them
 * with known contents. The fixture gives its tests the demo library, the namespace tests load
 * small fixture files of their own, and the parse tests work on text without touching Library.
 * Library is used through static calls, so what one test loads would still be there for the next;
 * clearing it before and after keeps the tests independent. Clips are moved with gotoAndStop and
 * read back directly, so no test here advances the clock.
 */
#include <gtest/gtest.h>

#include "rt/assets/Library.h"
#include "rt/assets/LibraryFile.h"
#include "rt/audio/Sound.h"
#include "rt/display/Bitmap.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/TextField.h"
#include "rt/time/Runtime.h"

using namespace rt;
using rt::assets::Library;

namespace {

const std::string kDemo = std::string(KELVARA_SOURCE_ROOT) + "/assets/demo/demo.lib.json";
const std::string kFixtures = std::string(RT_TEST_DATA) + "/assets/fixtures/";

class LibraryTest : public ::testing::Test {
 protected:
  // Clears first, since an earlier test may have left symbols loaded. A failed ASSERT here makes
  // gtest skip the test body, so the tests can count on the demo library being loaded.
  void SetUp() override {
    Library::clear();
    ASSERT_TRUE(Library::load(kDemo)) << Library::error();
  }
  void TearDown() override { Library::clear(); }
  // Constructed before SetUp and destroyed after TearDown, so the library is loaded and cleared
  // while a Runtime exists. The namespace tests keep the same order by declaring theirs first.
  Runtime runtime;
};

// Keeps the order of children(), bottommost first, so comparing the result checks the stacking as
// well as the names.
std::vector<std::string> childNames(const DisplayObjectContainer& c) {
  std::vector<std::string> out;
  for (auto& ch : c.children()) out.push_back(ch->name());
  return out;
}

}  // namespace

TEST_F(LibraryTest, ClipsHaveTheirFramesLabelsAndNamedChildren) {
  struct Case {
    const char* name;
    int frames;
    std::vector<FrameLabel> labels;
    bool plays;
    std::vector<std::string> children;  // on frame 1, bottom to top
  };
  // The frame count alone does not decide plays: the clips of 23 and 24 frames start out playing,
  // while the button, with three labelled frames, must stand still from the start.
  const Case cases[] = {
      {"demo.btn_play", 3, {{"up", 1}, {"down", 2}, {"disabled", 3}}, false, {"shadow", "face", "label_txt"}},
      {"demo.ball_bounce", 23, {}, true, {"shadow", "ball"}},
      {"demo.fish_card", 1, {}, false, {"shadow", "board", "fish", "word_txt"}},
      {"demo.window", 24, {}, true, {"frame_bg", "stripes", "hole", "rim"}},
      {"demo.scene",
       1,
       {},
       false,
       {"bg", "title_txt", "panel", "fish", "pig", "star", "window", "tile", "ball", "play_btn"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<MovieClip> clip = Library::createClip(c.name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->symbolName(), c.name);
    EXPECT_EQ(clip->totalFrames(), c.frames);
    EXPECT_EQ(clip->isPlaying(), c.plays);
    auto labels = clip->currentLabels();
    // Ends the test when the counts differ, because the loop indexes both lists by the size of the
    // first.
    ASSERT_EQ(labels.size(), c.labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i].name, c.labels[i].name);
      EXPECT_EQ(labels[i].frame, c.labels[i].frame);
    }
    EXPECT_EQ(childNames(*clip), c.children);
  }
}

TEST_F(LibraryTest, GotoLabelShowsThatFramesChildrenAtOnce) {
  Ref<MovieClip> btn = Library::createClip("demo.btn_play");
  Ref<DisplayObject> upFace(btn->getChildByName("face"));  // held, so its address is not reused
  ASSERT_TRUE(upFace);
  EXPECT_FALSE(btn->getChildByName("ring"));

  btn->gotoAndStop("down");
  EXPECT_EQ(btn->currentFrame(), 2);
  EXPECT_EQ(btn->currentLabel(), "down");
  DisplayObject* ring = btn->getChildByName("ring");
  ASSERT_TRUE(ring);
  EXPECT_NE(btn->getChildByName("face"), upFace.get());  // the down frame has its own face
  // The jump itself takes the old face off the clip, with no time advanced. upFace still owns the
  // object, so its parent can be read here.
  EXPECT_FALSE(upFace->parent());
  // The cast gives null for a missing child and for one of another type, so the assert below
  // covers both.
  auto* label = dynamic_cast<TextField*>(btn->getChildByName("label_txt"));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "Play");
  EXPECT_DOUBLE_EQ(label->y(), 4 - 22);  // key y plus the text box top

  btn->gotoAndStop("disabled");
  EXPECT_FALSE(btn->getChildByName("ring"));
  EXPECT_DOUBLE_EQ(btn->getChildByName("face")->alpha(), 0.5);
}

TEST_F(LibraryTest, TweenedKeysInterpolateOnOneInstance) {
  Ref<MovieClip> ball = Library::createClip("demo.ball_bounce");
  // Not owned here: the clip keeps its child alive, as long as the tween goes on using one
  // instance. The loop checks that on each frame it visits.
  DisplayObject* b = ball->getChildByName("ball");
  ASSERT_TRUE(b);
  struct Case {
    int frame;
    double y;
  };
  // The ball goes from -36 on frame 1 to -200 on frame 12, a change of -164 over 11 steps. Frame 6
  // is five steps in, so y is -36 - 164 * 5 / 11, about -110.55. By frame 23 it is back at -36.
  for (Case c : {Case{1, -36}, Case{6, -36 + (-164.0) * 5 / 11}, Case{12, -200}, Case{23, -36}}) {
    ball->gotoAndStop(c.frame);
    EXPECT_EQ(ball->getChildByName("ball"), b) << c.frame;
    EXPECT_NEAR(b->y(), c.y, 1e-9) << c.frame;
  }
}

TEST_F(LibraryTest, InstancesShareOneTimelinePerSymbol) {
  Ref<MovieClip> a = Library::createClip("demo.ball_bounce");
  Ref<MovieClip> b = Library::createClip("demo.ball_bounce");
  EXPECT_NE(a.get(), b.get());
  // Compares pointers, not contents: a second clip must reuse the timeline and not build an equal
  // one.
  EXPECT_EQ(a->timeline().get(), b->timeline().get());
}

TEST_F(LibraryTest, PrimitivesBecomeTheirDisplayObjects) {
  Ref<MovieClip> scene = Library::createClip("demo.scene");
  auto* btn = dynamic_cast<MovieClip*>(scene->getChildByName("play_btn"));
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->symbolName(), "demo.btn_play");

  Ref<MovieClip> card = Library::createClip("demo.fish_card");
  auto* fish = dynamic_cast<TextField*>(card->getChildByName("fish"));
  ASSERT_TRUE(fish);
  EXPECT_EQ(fish->text(), "🐟");
  EXPECT_EQ(fish->defaultTextFormat().font, "Noto Color Emoji");
  EXPECT_TRUE(fish->mouseEnabled());
  // Centred on its key's point (0, -30).
  EXPECT_NEAR(fish->x() + fish->width() / 2, 0, 1e-6);
  EXPECT_NEAR(fish->y() + fish->height() / 2, -30, 1e-6);
  EXPECT_TRUE(dynamic_cast<Shape*>(card->getChildByName("board")));

  Ref<MovieClip> window = Library::createClip("demo.window");
  // The mask has to be the child of this very clip. A "hole" from another instance would look the
  // same but fail the comparison.
  EXPECT_EQ(window->getChildByName("stripes")->mask(), window->getChildByName("hole"));

  Ref<MovieClip> bg = Library::createClip("demo.s_bg");
  const auto& filters = bg->getChildByName("sun")->filters();
  ASSERT_EQ(filters.size(), 1u);
  EXPECT_EQ(filters[0].kind, Filter::Kind::Glow);
  // The top byte is clear: the glow's colour is plain RGB with no alpha in it.
  EXPECT_EQ(filters[0].glow.color, 0xFFF3B0u);

  Ref<MovieClip> tile = Library::createClip("demo.tile");
  auto* bmp = dynamic_cast<Bitmap*>(tile->getChildByName("tile_bmp"));
  // The cast is tested first, so bitmapData() is not called through null when the child is missing
  // or is no Bitmap.
  ASSERT_TRUE(bmp && bmp->bitmapData());
  EXPECT_EQ(bmp->bitmapData()->width(), 64);
  Ref<MovieClip> tile2 = Library::createClip("demo.tile");  // instances share the pixels
  EXPECT_EQ(dynamic_cast<Bitmap*>(tile2->getChildByName("tile_bmp"))->bitmapData(), bmp->bitmapData());
}

TEST_F(LibraryTest, UnknownNamesGiveNull) {
  EXPECT_FALSE(Library::create("demo.nothing"));
  EXPECT_FALSE(Library::createClip("demo.nothing"));
  EXPECT_FALSE(Library::hasClass("demo.nothing"));
  EXPECT_FALSE(Library::sound("demo.nothing"));
  // A sound is not a display symbol and the other way round.
  EXPECT_FALSE(Library::create("demo.s_click"));
  EXPECT_FALSE(Library::hasClass("demo.s_click"));
  EXPECT_TRUE(Library::hasSound("demo.s_click"));
  EXPECT_FALSE(Library::sound("demo.btn_play"));
  Ref<Sound> s = Library::sound("demo.s_click");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->name(), "demo.s_click");
  EXPECT_NEAR(s->length(), 60, 0.01);
}

TEST(LibraryNamespace, OneNamespaceAcrossLibraries) {
  Runtime runtime;
  Library::clear();
  // This load must succeed while b.star is still unknown, so a reference to another library is
  // resolved later, at the latest when the clip is created.
  ASSERT_TRUE(Library::load(kFixtures + "ns/a.lib.json"));
  ASSERT_TRUE(Library::load(kFixtures + "ns/b.lib.json"));
  // a.box places b.star, defined in the other file.
  Ref<MovieClip> box = Library::createClip("a.box");
  ASSERT_TRUE(box);
  auto* star = dynamic_cast<MovieClip*>(box->getChildByName("star"));
  ASSERT_TRUE(star);
  EXPECT_EQ(star->symbolName(), "b.star");
  EXPECT_EQ(star->numChildren(), 1);
  // Defined in both: the later load wins.
  EXPECT_EQ(Library::createClip("shared.thing")->totalFrames(), 4);
  EXPECT_EQ(Library::fileOf("shared.thing"), kFixtures + "ns/b.lib.json");
  auto names = Library::classNames();
  // shared.thing is defined twice but listed once. The comparison also depends on the order of the
  // names, which is alphabetical here.
  EXPECT_EQ(names, (std::vector<std::string>{"a.box", "b.star", "shared.thing"}));
  Library::clear();
  EXPECT_FALSE(Library::hasClass("a.box"));
}

TEST(LibraryNamespace, LoadAllFindsEveryLibraryUnderAFolder) {
  Runtime runtime;
  Library::clear();
  EXPECT_TRUE(Library::loadAll(kFixtures + "ns"));
  EXPECT_TRUE(Library::hasClass("a.box"));
  EXPECT_TRUE(Library::hasClass("b.star"));
  // A load that fails returns false and leaves a message in error().
  EXPECT_FALSE(Library::load(kFixtures + "ns/none.lib.json"));
  EXPECT_FALSE(Library::error().empty());
  Library::clear();
}

TEST(LibraryFileParse, DefaultsFollowOn) {
  // Keys without "at" follow the previous key; without "span" they run to the next one.
  auto lib = rt::assets::LibraryFile::parseText(R"({"prefix": "t", "symbols": {
    "t.c": {"kind": "clip", "layers": [
      {"name": "a", "keys": [{"shape": {"rect": [0,0,1,1], "fill": "#FFF"}}, {"x": 2}, {"at": 5, "span": 2, "x": 3}]},
      {"name": "b", "shape": {"circle": [0,0,1], "stroke": "#000"}}]}}})",
                                                "/tmp/t.lib.json");
  ASSERT_TRUE(lib.ok);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(lib.faults.empty()) << lib.faults.front();
  const auto& s = lib.symbols.at(0);
  // The last key of layer a starts at 5 and spans 2, covering frames 5 and 6, which makes the
  // symbol 6 frames long.
  EXPECT_EQ(s.frames, 6);
  const auto& a = s.layers[0].keys;
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(std::make_pair(a[0].at, a[0].span), std::make_pair(1, 1));
  // Starts right after the key on frame 1 and runs up to the one on frame 5: 5 - 2 = 3 frames.
  EXPECT_EQ(std::make_pair(a[1].at, a[1].span), std::make_pair(2, 3));
  EXPECT_EQ(std::make_pair(a[2].at, a[2].span), std::make_pair(5, 2));
  // A lone key with neither value covers the whole symbol, although its length of 6 comes from the
  // other layer.
  EXPECT_EQ(std::make_pair(s.layers[1].keys[0].at, s.layers[1].keys[0].span), std::make_pair(1, 6));
}

// The leading # is required. Three digits are doubled, so #fff is 0xFFFFFF, and a fourth pair is
// alpha: 80 is 128 of 255, about 0.502. Five digits or a digit that is not hexadecimal are
// refused.
TEST(LibraryFileParse, ColoursParse) {
  struct Case {
    const char* text;
    bool ok;
    std::uint32_t rgb;
    double alpha;
  };
  for (Case c :
       {Case{"#FF8A3D", true, 0xFF8A3D, 1}, Case{"#fff", true, 0xFFFFFF, 1}, Case{"#00000080", true, 0, 128 / 255.0},
        Case{"FF8A3D", false, 0, 1}, Case{"#12345", false, 0, 1}, Case{"#GG0000", false, 0, 1}}) {
    std::uint32_t rgb = 0;
    // Starts opaque, so the cases without an alpha pair hold whether parseColor writes 1 or leaves
    // the value alone.
    double alpha = 1;
    EXPECT_EQ(rt::assets::parseColor(c.text, rgb, &alpha), c.ok) << c.text;
    // For refused text just the return value is checked, not what rgb and alpha hold afterwards.
    if (c.ok) {
      EXPECT_EQ(rgb, c.rgb) << c.text;
      EXPECT_DOUBLE_EQ(alpha, c.alpha) << c.text;
    }
  }
}
