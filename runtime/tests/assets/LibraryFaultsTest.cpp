/*
 * Checks how asset libraries are read, loaded and released: mistakes in the JSON have to come back
 * as faults with a useful name, and bad sizes or endless nesting have to be refused before
 * anything is built. The parsing tests work on text through LibraryFile::parseText. The others
 * load into Library, whose contents are shared by the whole process, so they clear it before
 * loading and again at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "rt/assets/Library.h"
#include "rt/assets/LibraryFile.h"
#include "rt/audio/HeadlessAudio.h"
#include "rt/audio/Sound.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/time/Runtime.h"

using namespace rt;
using rt::assets::Library;
using rt::assets::LibraryFile;

namespace {

// Wraps one symbol in the smallest library around it, named t.x, which is why the expected
// messages begin with that name.
std::vector<std::string> faultsOf(const std::string& symbolJson) {
  return LibraryFile::parseText(R"({"prefix": "t", "symbols": {"t.x": )" + symbolJson + "}}", "/tmp/t.lib.json").faults;
}

}  // namespace

// Each entry holds a single mistake and has to give exactly one fault, so a mistake that sets off
// follow-up messages fails here too.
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
    // Only the beginning is compared, so a message may go on with more detail after the expected
    // text.
    EXPECT_EQ(faults.front().substr(0, std::string(c.fault).size()), c.fault) << c.json;
  }
  // Text that is no JSON, or a library without symbols, is reported through ok, not just as a
  // fault of one symbol.
  EXPECT_FALSE(LibraryFile::parseText("{oops", "/tmp/t.lib.json").ok);
  EXPECT_FALSE(LibraryFile::parseText(R"({"prefix": "t"})", "/tmp/t.lib.json").ok);
}

// Values of the wrong type in many places. An entry may hold several mistakes, so the test asks
// only for some fault, and an exception escaping the parser would fail it.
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
  // The demo library is read from the source tree, so the frame numbers expected below depend on
  // that asset.
  ASSERT_TRUE(Library::load(std::string(KELVARA_SOURCE_ROOT) + "/assets/demo/demo.lib.json"));
  Ref<DisplayObject> scene = Library::create("demo.scene");
  runtime.stage().addChild(scene);
  auto* root = dynamic_cast<DisplayObjectContainer*>(scene.get());
  auto* ball = dynamic_cast<MovieClip*>(root->getChildByName("ball"));
  auto* btn = dynamic_cast<MovieClip*>(root->getChildByName("play_btn"));
  // Both casts give null for a missing child or another type, so this has to pass before the
  // frames are read.
  ASSERT_TRUE(ball && btn);
  runtime.advance(1000);  // 24 frames: the 23-frame ball loops once and moves on
  // Starting on frame 1, 24 steps lead to 25, and 25 - 23 = 2 after one loop.
  EXPECT_EQ(ball->currentFrame(), 2);
  // A button that played like an ordinary clip would have left frame 1 by now.
  EXPECT_EQ(btn->currentFrame(), 1);
  // The stage and the local reference both let go of the scene before the library it came from is
  // cleared.
  runtime.stage().removeChild(scene.get());
  scene.reset();
  Library::clear();
}

TEST(LibraryUnknownPlaced, AnUnknownSymbolInAClipBecomesAnEmptyClip) {
  Runtime runtime;
  Library::clear();
  auto lib = std::string(RT_TEST_DATA) + "/assets/fixtures/broken/broken.lib.json";
  // Faults are warnings at run time; only a symbol that contains itself fails
  // the load, and it alone is left out.
  EXPECT_FALSE(Library::load(lib));
  // The name is searched with its quotes, so a longer name that merely contains it does not count.
  EXPECT_NE(Library::error().find("\"bad.loop\""), std::string::npos) << Library::error();
  Ref<MovieClip> clip = Library::createClip("bad.clip");
  ASSERT_TRUE(clip);
  // The child is still there under its layer name, so code that looks it up gets an empty clip and
  // not null.
  auto* ghost = dynamic_cast<MovieClip*>(clip->getChildByName("ghost"));
  ASSERT_TRUE(ghost);
  EXPECT_EQ(ghost->symbolName(), "bad.nothing");
  EXPECT_EQ(ghost->numChildren(), 0);
  EXPECT_FALSE(Library::createClip("bad.loop"));
  Library::clear();
}

TEST(LibraryLifetime, NothingStaysAliveAfterUse) {
  Runtime runtime;
  HeadlessAudio audio;
  // The backend is a local object known by its address, so it has to be uninstalled before the
  // test returns.
  AudioBackend::install(&audio);
  Library::clear();
  ASSERT_TRUE(Library::load(std::string(KELVARA_SOURCE_ROOT) + "/assets/demo/demo.lib.json"));
  // Taken after loading, so whatever the library itself keeps is on both sides of the comparison.
  auto before = live::snapshot();
  {
    // The inner block drops this reference before the second snapshot; otherwise the scene itself
    // would count as left over.
    Ref<DisplayObject> scene = Library::create("demo.scene");
    runtime.stage().addChild(scene);
    Library::sound("demo.s_click")->play();
    Library::sound("demo.s_right")->play(0, 2);
    runtime.advance(500);
    runtime.stage().removeChild(scene.get());
  }
  // Gives sounds that outlast the scene time to end before the count is taken.
  runtime.advance(500);
  EXPECT_EQ(live::snapshot(), before) << "left alive after the scene and its sounds ended";
  AudioBackend::install(nullptr);
  Library::clear();
}

// Numbers near the integer range are faults when the library is read, never
// frame counts or keys the runtime would have to build.
TEST(LibraryHostile, FrameNumbersOutOfRangeAreFaults) {
  // The numbers sit at or beyond the limits of a 32-bit int. In the second entry each part fits by
  // itself, but 1 + 2147483647 would overflow.
  const char* cases[] = {
      R"({"layers": [{"keys": [{"at": 2147483647, "emoji": "🐟"}]}]})",
      R"({"layers": [{"keys": [{"at": 1, "span": 2147483647, "emoji": "🐟"}]}]})",
      R"({"layers": [{"keys": [{"at": 9999999999999, "emoji": "🐟"}]}]})",
      R"({"kind": "clip", "frames": 2147483647})",
      R"({"kind": "clip", "frames": 4, "labels": {"end": 2147483647}})",
      R"({"kind": "clip", "frames": 4, "stops": [-2147483648]})",
  };
  for (const char* c : cases) {
    auto lib =
        LibraryFile::parseText(R"({"prefix": "t", "symbols": {"t.x": )" + std::string(c) + "}}", "/tmp/t.lib.json");
    EXPECT_FALSE(lib.faults.empty()) << c;
    // A fault alone is not enough: symbols that are still returned must hold bounded numbers,
    // since later code would build frames from them.
    for (const auto& s : lib.symbols) {
      EXPECT_LE(s.frames, rt::assets::MAX_FRAMES) << c;
      // The end of a key adds two numbers that may each be near the limit, hence twice MAX_FRAMES.
      for (const auto& l : s.layers)
        for (const auto& k : l.keys) EXPECT_LE(k.at + k.span, 2 * rt::assets::MAX_FRAMES + 1) << c;
    }
  }
}

// A symbol that contains itself, even twice over, or that would expand to
// too many instances is an error of its library, named, and never built.
TEST(LibraryHostile, SymbolsThatExpandWithoutEndAreRefused) {
  Runtime runtime;
  namespace fs = std::filesystem;
  // The process id keeps test runs that go on at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("kelvara-lib-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto write = [&](const std::string& name, const std::string& symbols) {
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(dir / name) << R"({"prefix": "h", "symbols": {)" << symbols << "}}";
    return (dir / name).string();
  };
  // Naming itself twice doubles the instances at every level: 2, 4, 8 and so on, so a plain walk
  // without a check would blow up quickly.
  std::string twice = R"({"children": [{"name": "a", "symbol": "h.twice"}, {"name": "b", "symbol": "h.twice"}]})";
  // No loop here: 400 children that each hold 400 more make 160000 instances from two short
  // symbols.
  std::string wide = R"({"children": [)";
  for (int i = 0; i < 400; ++i)
    wide += std::string(i ? "," : "") + R"({"name": "c)" + std::to_string(i) + R"(", "symbol": "h.mid"})";
  wide += "]}";
  std::string mid = R"({"children": [)";
  for (int i = 0; i < 400; ++i) mid += std::string(i ? "," : "") + R"({"emoji": "🐟"})";
  mid += "]}";
  struct Case {
    std::string symbols, bad;
  };
  // The second entry closes its loop over two symbols, so looking only for a symbol that names
  // itself directly would miss it.
  const Case cases[] = {
      {R"("h.twice": )" + twice + R"(, "h.fine": {"children": [{"emoji": "🐟"}]})", "h.twice"},
      {R"("h.a": {"children": [{"symbol": "h.b"}]}, "h.b": {"children": [{"symbol": "h.a"}]})", "h.a"},
      {R"("h.mid": )" + mid + R"(, "h.wide": )" + wide, "h.wide"},
  };
  for (const Case& c : cases) {
    // The same file name is written again for each case, so the symbols of the previous one have
    // to go first.
    Library::clear();
    EXPECT_FALSE(Library::load(write("h.lib.json", c.symbols))) << c.bad;
    EXPECT_NE(Library::error().find("\"" + c.bad + "\""), std::string::npos) << Library::error();
    EXPECT_FALSE(Library::hasClass(c.bad));
    EXPECT_EQ(Library::createClip(c.bad), nullptr);
  }
  // Still looks at the library of the last case: load returned false, yet h.mid with its 400
  // children remains usable.
  EXPECT_TRUE(Library::hasClass("h.mid")) << "the symbols that are fine stay";
  Library::clear();
  fs::remove_all(dir);
}

// A picture of more pixels than any picture may have is an asset error with
// its name, not a gigabyte of memory.
TEST(LibraryHostile, HugePicturesAreRefusedByTheirHeader) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("kelvara-png-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // There is no pixel data behind these bytes, so the refusal can rest only on the declared size.
  // At four bytes a pixel, 400 million pixels would take 1.6 GB.
  const unsigned char header[] = {
      0x89, 'P', 'N', 'G',  '\r', '\n', 0x1A, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
      'R',  0,   0,   0x4E, 0x20, 0,    0,    0x4E, 0x20, 8, 6, 0,  0,   0};  // 20000 x 20000
  // Binary mode keeps the line-end bytes as they are, and the temporary stream closes here, before
  // the parser opens the file.
  std::ofstream(dir / "huge.png", std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
  // The library file itself is never written; its path serves to find huge.png in the same
  // directory.
  auto lib = LibraryFile::parseText(R"({"prefix": "t", "symbols": {"t.pic": {"children": [{"image": "huge.png"}]}}})",
                                    (dir / "t.lib.json").string());
  ASSERT_EQ(lib.faults.size(), 1u);
  EXPECT_NE(lib.faults[0].find("t.pic"), std::string::npos) << lib.faults[0];
  // The size in the message shows that the picture was refused for its dimensions and not for
  // being cut short.
  EXPECT_NE(lib.faults[0].find("20000x20000"), std::string::npos) << lib.faults[0];
  EXPECT_EQ(BitmapData::fromPngFile((dir / "huge.png").string()), nullptr);
  // This device never reaches an end, so a loader that first read the whole file would not return.
  EXPECT_EQ(BitmapData::fromPngFile("/dev/zero"), nullptr);
  fs::remove_all(dir);
}
