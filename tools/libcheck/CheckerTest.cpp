/*
 * Runs the checker, the input collector and the renderer against fixture files, the demo library
 * and small libraries written on the spot. The checker tests follow the tool's own path: parse
 * libraries, add them, require names files, run, then compare the faults. Tests that write files
 * use a temporary folder with the process id in its name, so test processes running side by side
 * stay apart. The render test also uses the library store shared by the whole process, so it
 * clears that before and after.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Checker.h"
#include "Inputs.h"
#include "Render.h"
#include "rt/assets/Library.h"
#include "rt/time/Runtime.h"

using libcheck::Checker;
using libcheck::Fault;

namespace {

const std::string kBroken = std::string(RT_TEST_DATA) + "/assets/fixtures/broken/";
const std::string kDemo = std::string(KELVARA_SOURCE_ROOT) + "/assets/demo/demo.lib.json";

// The order matters: with broken.lib.json added first, the second bad.clip, in other.lib.json, is
// the one reported as "also defined in".
std::vector<Fault> checkBroken() {
  Checker c;
  c.add(rt::assets::LibraryFile::parse(kBroken + "broken.lib.json"));
  c.add(rt::assets::LibraryFile::parse(kBroken + "other.lib.json"));
  c.requireNames(kBroken + "names.txt");
  return c.run();
}

}  // namespace

TEST(Libcheck, ReportsEachFaultOfABrokenLibrary) {
  std::vector<Fault> faults = checkBroken();
  struct Want {
    const char* file;
    const char* symbol;
    const char* message;
  };
  // Checker builds no "duplicate label" message itself. That one arrives through the parser's
  // fault list, so finding it under bad.clip also covers the split at ": " in run().
  const Want wants[] = {
      {"broken.lib.json", "bad.clip", "layer ghost: unknown symbol \"bad.nothing\""},
      {"broken.lib.json", "bad.clip", "numbered layers skip item3"},
      {"broken.lib.json", "bad.clip", "duplicate label \"a\""},
      {"broken.lib.json", "bad.clip", "label \"far\" on frame 9 is outside frames 1..3"},
      {"broken.lib.json", "bad.clip", "layer over: keys at 1 and 2 overlap"},
      {"broken.lib.json", "bad.clip", "layer over: key at 2 (frames 2..4) is outside frames 1..3"},
      {"broken.lib.json", "bad.snd", "missing sound file missing.wav"},
      {"broken.lib.json", "bad.len", "declared length 100 ms, the file plays 250 ms"},
      {"broken.lib.json", "bad.loop", "contains itself (bad.loop > bad.loop)"},
      {"other.lib.json", "bad.clip", "also defined in "},
      {"names.txt", "bad.absent", "no such symbol in any library"},
  };
  for (const Want& w : wants) {
    // File names are matched by their end and messages by their start, because both can hold full
    // paths that differ from machine to machine, as after "also defined in ".
    auto hit = std::find_if(faults.begin(), faults.end(), [&](const Fault& f) {
      return f.file.ends_with(w.file) && f.symbol == w.symbol && f.message.starts_with(w.message);
    });
    EXPECT_NE(hit, faults.end()) << "missing: " << w.file << ": " << w.symbol << ": " << w.message;
  }
  // Nothing else: every fault above is reported once.
  EXPECT_EQ(faults.size(), std::size(wants));
  // The list is printed on success too, so when the count differs the extra or missing line can be
  // seen in the output.
  for (const Fault& f : faults) std::printf("  %s\n", f.line().c_str());
}

TEST(Libcheck, FaultLinesNameFileSymbolAndMessage) {
  EXPECT_EQ((Fault{"a.lib.json", "x", "bad"}).line(), "a.lib.json: x: bad");
  EXPECT_EQ((Fault{"a.lib.json", "", "bad"}).line(), "a.lib.json: bad");
}

TEST(Libcheck, NumberingGaps) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> gaps;
  };
  // The cases cover a hole, a full run, two stems kept apart, a lone number, names without a
  // trailing number ("x9y" ends in a letter), and input out of order. In the last one n10 must
  // sort after n2 as a number; as text it would come before.
  const Case cases[] = {
      {{"item1", "item2", "item4"}, {"item3"}},
      {{"item1", "item2", "item3"}, {}},
      {{"a1", "a5", "b2", "b3"}, {"a2", "a3", "a4"}},
      {{"ui_map2"}, {}},
      {{"bg", "title_txt", "x9y"}, {}},
      {{"n0", "n2", "n10", "n1"}, {"n3", "n4", "n5", "n6", "n7", "n8", "n9"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (auto& g : libcheck::numberingGaps(c.names)) got.push_back(g.missing);
    EXPECT_EQ(got, c.gaps) << c.names.front();
  }
}

TEST(Libcheck, ARunOfSymbolsAskedForByNameMayHaveHoles) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("libcheck-sparse-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto sprite =
      R"({"kind": "sprite", "children": [{"name": "a", "shape": {"rect": [0, 0, 4, 4], "fill": "#FFFFFF"}}]})";
  {
    // The inner block closes both streams, and so flushes them, before the files are parsed below.
    std::ofstream lib(dir / "sp.lib.json");
    lib << R"({"prefix": "sp", "symbols": {"sp.movie1": )" << sprite << R"(, "sp.movie4": )" << sprite
        << R"(, "sp.movie917": )" << sprite << R"(, "sp.item1": )" << sprite << R"(, "sp.item3": )" << sprite << "}}";
    std::ofstream all(dir / "all.names");
    // The list holds every sp.movie symbol but leaves out sp.item3. That one missing name is
    // enough to keep the hole at sp.item2 reported.
    all << "sp.movie1\nsp.movie4\nsp.movie917\nsp.item1\n";
  }
  struct Case {
    bool withNames;
    // Between 1 and 917 lie the 915 numbers 2 to 916, and sp.movie4 fills one of them, which
    // leaves 914.
    std::size_t movieHoles;  // sp.movie2, 3, 5 ... 916
  };
  // sp.item3 is not asked for, so its run keeps its check either way.
  const Case cases[] = {{false, 914}, {true, 0}};
  for (const Case& c : cases) {
    Checker k;
    k.add(rt::assets::LibraryFile::parse((dir / "sp.lib.json").string()));
    if (c.withNames) k.requireNames((dir / "all.names").string());
    std::size_t movie = 0, item = 0;
    for (const Fault& f : k.run()) {
      // Only numbering faults are counted, so other findings about these tiny libraries cannot
      // upset the totals.
      if (!f.message.starts_with("missing between numbered symbols")) continue;
      // The comparison adds 1 or 0, so each total is a count of matching faults.
      movie += f.symbol.starts_with("sp.movie");
      item += f.symbol == "sp.item2";
    }
    EXPECT_EQ(movie, c.movieHoles) << "with names: " << c.withNames;
    EXPECT_EQ(item, 1u) << "with names: " << c.withNames;
  }
  fs::remove_all(dir);
}

TEST(Libcheck, AFolderBringsTheNamesListsBesideItsLibraries) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("libcheck-folder-" + std::to_string(::getpid()));
  fs::create_directories(dir / "game");
  auto sprite =
      R"({"kind": "sprite", "children": [{"name": "a", "shape": {"rect": [0, 0, 4, 4], "fill": "#FFFFFF"}}]})";
  {
    std::ofstream lib(dir / "game" / "g.lib.json");
    // g.movie1 and g.movie7 leave the holes 2 to 6. Both names are in the list written next, so
    // none of the five is to be reported.
    lib << R"({"prefix": "g", "symbols": {"g.movie1": )" << sprite << R"(, "g.movie7": )" << sprite << "}}";
    std::ofstream names(dir / "game" / "g.names");
    names << "# asked for by name\ng.movie1\ng.movie7\ng.absent\n";
  }
  // The list explains the run's holes and asks for one name no library has,
  // whether it is found in the folder alone or also given with --names.
  const bool alsoGiven[] = {false, true};
  for (bool given : alsoGiven) {
    libcheck::Inputs in;
    // The list is added before the folder that holds it, so the folder scan meets a file already
    // taken. names() must still hold one entry; a second would report g.absent twice.
    if (given) in.addNames((dir / "game" / "g.names").string());
    ASSERT_TRUE(in.add(dir.string()));
    EXPECT_EQ(in.libraries().size(), 1u);
    EXPECT_EQ(in.names().size(), 1u);
    Checker k;
    for (const std::string& f : in.libraries()) k.add(rt::assets::LibraryFile::parse(f));
    for (const std::string& n : in.names()) k.requireNames(n);
    std::vector<std::string> lines;
    for (const Fault& f : k.run()) lines.push_back(f.symbol + ": " + f.message);
    // Comparing the whole vector proves both that the absent name is reported and that nothing
    // else is.
    EXPECT_EQ(lines, std::vector<std::string>{"g.absent: no such symbol in any library"}) << "also given: " << given;
  }
  // A path that is neither file nor folder must be refused, not taken as an empty folder.
  EXPECT_FALSE(libcheck::Inputs().add((dir / "nothing").string()));
  fs::remove_all(dir);
}

TEST(Libcheck, DemoLibraryIsClean) {
  Checker c;
  c.add(rt::assets::LibraryFile::parse(kDemo));
  // Each fault becomes its own test failure with its full line, so one run shows everything to
  // mend in the demo library.
  for (const Fault& f : c.run()) ADD_FAILURE() << f.line();
}

TEST(Libcheck, RendersEveryLabelledFrame) {
  rt::Runtime runtime;
  // Library is used through static calls, so symbols loaded by another test would otherwise still
  // be there.
  rt::assets::Library::clear();
  ASSERT_TRUE(rt::assets::Library::load(kDemo));
  auto dir = std::filesystem::temp_directory_path() / ("libcheck_render_test-" + std::to_string(::getpid()));
  // Removes what an earlier, aborted run with the same process id may have left, so the sizes
  // below belong to fresh files.
  std::filesystem::remove_all(dir);
  auto files = libcheck::renderSymbol("demo.btn_play", dir.string());
  std::vector<std::string> names;
  for (auto& f : files) names.push_back(std::filesystem::path(f).filename().string());
  // The order is part of the check: the plain picture of frame 1 first, then one file per label as
  // the clip lists them.
  EXPECT_EQ(names, (std::vector<std::string>{"demo.btn_play.png", "demo.btn_play@up.png", "demo.btn_play@down.png",
                                             "demo.btn_play@disabled.png"}));
  // The size only shows that something was written; the pixels are not compared.
  for (auto& f : files) EXPECT_GT(std::filesystem::file_size(f), 100u) << f;
  std::filesystem::remove_all(dir);
  rt::assets::Library::clear();
}
