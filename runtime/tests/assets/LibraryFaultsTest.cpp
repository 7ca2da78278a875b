#include <gtest/gtest.h>

#include "rt/assets/Library.h"
#include "rt/assets/LibraryFile.h"
#include "rt/audio/HeadlessAudio.h"
#include "rt/audio/Sound.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"

using namespace rt;
using rt::assets::Library;
using rt::assets::LibraryFile;

namespace {

std::vector<std::string> faultsOf(const std::string& symbolJson) {
  return LibraryFile::parseText(R"({"prefix": "t", "symbols": {"t.x": )" + symbolJson + "}}", "/tmp/t.lib.json").faults;
}

}  // namespace

TEST(LibraryFileFaults, EachMistakeIsNamed) {
  struct Case {
    const char* json;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"kind": "clip", "layrs": []})", "t.x: unknown field \"layrs\""},
      {R"({"kind": "movie"})", "t.x: unknown kind \"movie\""},
      {R"({"kind": "clip", "frames": 0})", "t.x: \"frames\" must be a whole number from 1"},
      {R"({"kind": "sprite", "children": [{"name": "a", "shape": {"rect": [0, 0, 1], "fill": "#FFF"}}]})",
       "t.x: layer a: \"rect\" needs 4 numbers"},
      {R"({"kind": "sprite", "children": [{"name": "a", "shape": {"circle": [0, 0, 1], "fill": "red"}}]})",
       "t.x: layer a: \"fill\" must be a colour \"#RRGGBB\""},
      {R"({"kind": "sprite", "children": [{"name": "a", "shape": {"circle": [0, 0, 1]}}]})",
       "t.x: layer a: a shape item with neither fill nor stroke draws nothing"},
      {R"({"kind": "sprite", "children": [{"name": "a", "shape": {"path": "M 0 0 X 3", "fill": "#FFF"}}]})",
       "t.x: layer a: bad SVG path data \"M 0 0 X 3\""},
      {R"({"kind": "sprite", "children": [{"name": "a", "symbol": "t.y", "emoji": "🐟"}]})",
       "t.x: layer a: a key shows one thing (symbol, shape, text, emoji or image)"},
      {R"({"kind": "sprite", "children": [{"name": "a", "text": {"text": "hi"}}]})",
       "t.x: layer a: a text field needs a \"box\""},
      {R"({"kind": "sprite", "children": [{"name": "a", "text": {"box": [0, 0, 9, 9], "align": "middle"}}]})",
       "t.x: layer a: \"align\" must be left, center, right or justify"},
      {R"({"kind": "sprite", "children": [{"name": "a", "symbol": "t.y", "filters": [{"blur": 3}]}]})",
       "t.x: layer a: a filter is {\"glow\": {...}} or {\"colorMatrix\": [20 numbers]}"},
      {R"({"kind": "sprite", "children": [{"name": "a", "symbol": "t.y", "alpha": "half"}]})",
       "t.x: layer a: \"alpha\" must be a number"},
      {R"({"kind": "sound", "file": "x.wav", "length": "long"})", "t.x: \"length\" must be a number of ms"},
      {R"({"kind": "sound"})", "t.x: sound without \"file\""},
  };
  for (const Case& c : cases) {
    auto faults = faultsOf(c.json);
    ASSERT_EQ(faults.size(), 1u) << c.json;
    EXPECT_EQ(faults.front().substr(0, std::string(c.fault).size()), c.fault) << c.json;
  }
  EXPECT_FALSE(LibraryFile::parseText("{oops", "/tmp/t.lib.json").ok);
  EXPECT_FALSE(LibraryFile::parseText(R"({"prefix": "t"})", "/tmp/t.lib.json").ok);
}

TEST(LibraryFileFaults, OddValuesAreFaultsNotCrashes) {
  const char* cases[] = {
      R"({"kind": 5})",
      R"({"layers": 5})",
      R"({"layers": [5, null]})",
      R"({"layers": [{"keys": [5, "x", null]}]})",
      R"({"layers": [{"keys": [{"at": "one", "span": 1.5}]}]})",
      R"({"children": [{"shape": 5}]})",
      R"({"children": [{"shape": [{"rect": "x"}, {"polygon": [1, 2]}, {"line": [0, 0, 1, 1]}]}]})",
      R"({"children": [{"text": {"box": "x", "size": "big", "color": 5, "bold": "yes"}}]})",
      R"({"children": [{"filters": [{"glow": 5}, {"glow": {"color": 5}}, {"colorMatrix": [1, 2]}]}]})",
      R"({"children": [{"filters": 5}]})",
      R"({"labels": [1], "stops": {"a": 1}, "layers": []})",
      R"({"labels": {"a": "one"}, "stops": ["x"], "layers": []})",
      R"({"children": [{"name": 5, "masks": "x"}]})",
      R"({"children": [{"shape": {"rect": [0, 0, 1, 1], "fill": {"linear": 5}}}]})",
      R"({"children": [{"shape": {"rect": [0, 0, 1, 1], "fill": {"radial": [[0, 5]], "center": "x"}}}]})",
      R"({"children": [{"emoji": 5, "size": "x"}]})",
      R"({"children": [{"image": 5}]})",
      R"({"kind": "sound", "file": 5, "volume": 1})",
      R"("just text")",
  };
  for (const char* c : cases) EXPECT_FALSE(faultsOf(c).empty()) << c;
}

TEST(LibraryOnStage, NestedClipsPlayAndButtonsStay) {
  Runtime runtime;
  Library::clear();
  ASSERT_TRUE(Library::load(std::string(KELVARA_SOURCE_ROOT) + "/assets/demo/demo.lib.json"));
  Ref<DisplayObject> scene = Library::create("demo.scene");
  runtime.stage().addChild(scene);
  auto* root = dynamic_cast<DisplayObjectContainer*>(scene.get());
  auto* ball = dynamic_cast<MovieClip*>(root->getChildByName("ball"));
  auto* btn = dynamic_cast<MovieClip*>(root->getChildByName("play_btn"));
  ASSERT_TRUE(ball && btn);
  runtime.advance(1000);  // 24 frames: the 23-frame ball loops once and moves on
  EXPECT_EQ(ball->currentFrame(), 2);
  EXPECT_EQ(btn->currentFrame(), 1);
  runtime.stage().removeChild(scene.get());
  scene.reset();
  Library::clear();
}

TEST(LibraryUnknownPlaced, AnUnknownSymbolInAClipBecomesAnEmptyClip) {
  Runtime runtime;
  Library::clear();
  auto lib = std::string(RT_TEST_DATA) + "/assets/fixtures/broken/broken.lib.json";
  ASSERT_TRUE(Library::load(lib));  // faults are warnings at run time
  Ref<MovieClip> clip = Library::createClip("bad.clip");
  ASSERT_TRUE(clip);
  auto* ghost = dynamic_cast<MovieClip*>(clip->getChildByName("ghost"));
  ASSERT_TRUE(ghost);
  EXPECT_EQ(ghost->symbolName(), "bad.nothing");
  EXPECT_EQ(ghost->numChildren(), 0);
  // A symbol that contains itself stops at a fixed depth instead of recursing forever.
  EXPECT_TRUE(Library::createClip("bad.loop"));
  Library::clear();
}

TEST(LibraryLifetime, NothingStaysAliveAfterUse) {
  Runtime runtime;
  HeadlessAudio audio;
  AudioBackend::install(&audio);
  Library::clear();
  ASSERT_TRUE(Library::load(std::string(KELVARA_SOURCE_ROOT) + "/assets/demo/demo.lib.json"));
  auto before = live::snapshot();
  {
    Ref<DisplayObject> scene = Library::create("demo.scene");
    runtime.stage().addChild(scene);
    Library::sound("demo.s_click")->play();
    Library::sound("demo.s_right")->play(0, 2);
    runtime.advance(500);
    runtime.stage().removeChild(scene.get());
  }
  runtime.advance(500);
  EXPECT_EQ(live::snapshot(), before) << "left alive after the scene and its sounds ended";
  AudioBackend::install(nullptr);
  Library::clear();
}
