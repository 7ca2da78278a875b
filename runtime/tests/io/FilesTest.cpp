/*
 * Runs the rt::io file calls against real folders on disk: reads, path resolution and atomic
 * writes. The fixture makes three fresh root folders under one temporary base and points the
 * library's roots at them; a test then plants files, calls the library by root and relative name,
 * and looks at what came out. Queued reads deliver their results when runtime_.stepFrame() runs,
 * so those tests queue, step once and compare what the callbacks collected. The roots and the
 * simulated crash are settings that stay between calls: set-up rewrites the first, tear-down
 * clears the second.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "rt/io/Files.h"
#include "rt/time/Runtime.h"

namespace fs = std::filesystem;
using namespace rt::io;

namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart. The spaces, capitals and
    // apostrophe sit in the base, so each test meets them in its root paths too.
    base_ = fs::temp_directory_path() / ("kelvara io " + std::to_string(::getpid()) + " Kid's Files");
    fs::remove_all(base_);
    // The inner braces have no type of their own, so the first entry names std::pair for the
    // element type to be deduced.
    for (auto [r, name] :
         {std::pair{Root::Install, "install"}, {Root::Storage, "storage"}, {Root::Documents, "docs"}}) {
      fs::create_directories(base_ / name);
      setRoot(r, (base_ / name).string());
    }
  }
  void TearDown() override {
    // Done first, so that a test stopped by a failed ASSERT does not pass its crash setting on to
    // the next one.
    simulateCrashAfter(std::nullopt);
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  void put(Root r, const std::string& rel, const std::string& content) {
    fs::path p = fs::path(root(r)) / rel;
    fs::create_directories(p.parent_path());
    // The unnamed stream is closed at the end of this statement, so the content is in the file
    // when put returns.
    std::ofstream(p, std::ios::binary) << content;
  }
  // A file that cannot be opened gives "", the same as an empty one; readFileSync tells the two
  // apart by its empty optional.
  std::string get(Root r, const std::string& rel) {
    std::ifstream in(fs::path(root(r)) / rel, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  rt::Runtime runtime_;
  fs::path base_;
};

TEST_F(Files, ReadsCompleteOnALaterFrameInRequestOrder) {
  put(Root::Install, "a.txt", "first");
  put(Root::Install, "b.txt", "second");
  std::vector<std::string> got;
  readText(Root::Install, "a.txt", [&](const TextResult& r) { got.push_back(r.text); });
  // The failing read sits between two good ones, to show that a failure keeps its place in the
  // order.
  readBytes(Root::Install, "missing.bin", [&](const BytesResult& r) { got.push_back(r.ok ? "?" : "missing"); });
  readText(Root::Install, "b.txt", [&](const TextResult& r) { got.push_back(r.text); });
  EXPECT_TRUE(got.empty()) << "never inside the call";
  runtime_.stepFrame();
  EXPECT_EQ(got, (std::vector<std::string>{"first", "missing", "second"}));
}

TEST_F(Files, ByteOrderMarkIsDroppedFromTextOnly) {
  // The mark is the three bytes EF BB BF. A file with nothing else is a good read of "", and a
  // mark further in is ordinary content.
  const std::pair<std::string, std::string> cases[] = {
      {"\xEF\xBB\xBFhello", "hello"},
      {"hello", "hello"},
      {"\xEF\xBB\xBF", ""},
      {"", ""},
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // only the leading one
      {"x\xEF\xBB\xBF", "x\xEF\xBB\xBF"},
  };
  std::vector<std::string> got;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The reads stay pending while the loop goes on, so each case has a file of its own that no
    // later put can change.
    const std::string name = std::string("q").append(std::to_string(i)).append(".xml");
    put(Root::Install, name, cases[i].first);
    readText(Root::Install, name, [&](const TextResult& r) {
      EXPECT_TRUE(r.ok) << r.error;
      got.push_back(r.text);
    });
  }
  std::size_t bytes = 0;
  readBytes(Root::Install, "q0.xml", [&](const BytesResult& r) { bytes = r.bytes.size(); });
  runtime_.stepFrame();
  ASSERT_EQ(got.size(), std::size(cases));
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], cases[i].second) << i;
  // Three bytes of mark and the five of "hello".
  EXPECT_EQ(bytes, 8u) << "bytes are read as they are";
}

TEST_F(Files, NamesWithSpacesCapitalsApostrophesAndUtf8) {
  // The literal is split before "ber" because a hex escape takes in all hex digits that follow: in
  // one piece, b and e would become part of \x9C.
  const char* names[] = {"que/Kid's Book 1/Page One.TXT", "My Words/it's ok.xml",
                         "\xE5\xAD\xA6/\xC3\x9C"
                         "ber.txt",
                         "./que/dot.txt"};
  int done = 0;
  for (const char* n : names) {
    // Each file holds its own name, so text delivered to the wrong callback shows up as a
    // mismatch.
    put(Root::Install, n, n);
    readText(Root::Install, n, [&, n](const TextResult& r) {
      EXPECT_TRUE(r.ok) << n << ": " << r.error;
      EXPECT_EQ(r.text, n);
      ++done;
    });
  }
  runtime_.stepFrame();
  // Without this count, callbacks that were not run would skip their checks unnoticed.
  EXPECT_EQ(done, int(std::size(names)));
}

TEST_F(Files, ResolveNeverLeavesTheRoot) {
  // Not only climbing paths are refused: "a/.." and "." end at the root itself, and "a//b" and
  // "a/" have an empty part. The entry with a zero byte needs its explicit length of 3, or the
  // string would stop at "a", a good name.
  const std::string bad[] = {"../x", "/etc/passwd",          "a/../../b", "a/..", "..", "", ".", "a//b",
                             "a/",   std::string("a\0b", 3), "./../x"};
  for (const auto& p : bad) EXPECT_FALSE(resolve(Root::Storage, p)) << p;
  // None of these files exist: resolve answers without needing them. "." parts drop out, so
  // "./a/./b" ends in "/a/b".
  EXPECT_EQ(resolve(Root::Storage, "a/b c/D'e.txt"), root(Root::Storage) + "/a/b c/D'e.txt");
  EXPECT_EQ(resolve(Root::Storage, "./a/./b"), root(Root::Storage) + "/a/b");
  EXPECT_EQ(resolve(Root::Storage, "..a/b.."), root(Root::Storage) + "/..a/b..") << "dots inside names are fine";

  setRoot(Root::Documents, "");
  EXPECT_FALSE(resolve(Root::Documents, "x.png")) << "no root, no path";
}

TEST_F(Files, FailuresAlsoCompleteLater) {
  fs::create_directories(fs::path(root(Root::Install)) / "dir");
  std::vector<std::string> errors;
  // A missing file, a refused path and a folder. The second could be turned down inside the call,
  // but it has to wait for the frame like the others.
  for (const char* p : {"nope.txt", "../escape.txt", "dir"})
    readText(Root::Install, p, [&](const TextResult& r) {
      EXPECT_FALSE(r.ok);
      errors.push_back(r.error);
    });
  EXPECT_TRUE(errors.empty());
  runtime_.stepFrame();
  ASSERT_EQ(errors.size(), 3u);
  for (const auto& e : errors) EXPECT_FALSE(e.empty());
}

// The temporary files an atomic write left in a folder.
std::vector<fs::path> temps(const fs::path& dir) {
  std::vector<fs::path> out;
  // extension() is the last suffix only, so a name such as "save.json.1.tmp" counts too.
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".tmp") out.push_back(e.path());
  return out;
}

// Files that are no plain file, or too big, fail at once like unreadable ones;
// only a file that is not there counts as missing.
TEST_F(Files, HostileFilesFailAtOnceAndNeverBlock) {
  const fs::path dir = root(Root::Install);
  // A plain open of a FIFO for reading waits for a writer, and there is none here, so such a read
  // would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  // /dev/zero has no end, so reading up to the end of file would not stop.
  fs::create_symlink("/dev/zero", dir / "zero");
  fs::create_symlink(dir / "fifo", dir / "to_fifo");
  fs::create_symlink(dir / "gone", dir / "dangling");
  fs::create_directories(dir / "folder.txt");
  std::ofstream(dir / "big.txt") << std::string(2000, 'x');
  std::ofstream(dir / "ok.txt") << "fine";
  struct Case {
    const char* name;
    bool ok, missing;
  };
  const Case cases[] = {{"fifo", false, false},       {"zero", false, false},    {"to_fifo", false, false},
                        {"folder.txt", false, false}, {"big.txt", false, false}, {"nope.txt", false, true},
                        {"dangling", false, true},    {"ok.txt", true, false}};
  int done = 0;
  for (const Case& c : cases) {
    readText(
        Root::Install, c.name,
        [&, c](const TextResult& r) {
          ++done;
          EXPECT_EQ(r.ok, c.ok) << c.name << " " << r.error;
          EXPECT_EQ(r.missing, c.missing) << c.name;
          EXPECT_EQ(r.error.empty(), c.ok) << c.name;
        },
        1000);
    readBytes(
        Root::Install, c.name,
        [&, c](const BytesResult& r) {
          ++done;
          EXPECT_EQ(r.ok, c.ok) << c.name;
        },
        1000);
  }
  runtime_.stepFrame();
  // Eight cases, each read once as text and once as bytes.
  EXPECT_EQ(done, 16);
  EXPECT_FALSE(readFileSync((dir / "zero").string()));
  // The limit is inclusive: 2000 bytes pass at 2000 and fail at 1999.
  EXPECT_TRUE(readFileSync((dir / "big.txt").string(), 2000));
  EXPECT_FALSE(readFileSync((dir / "big.txt").string(), 1999));
}

TEST_F(Files, AtomicWriteReplacesWholeFiles) {
  std::string err;
  ASSERT_TRUE(writeTextAtomic(Root::Storage, "save.json", "{\"v\":1}", &err)) << err;
  ASSERT_TRUE(writeTextAtomic(Root::Storage, "save.json", "{\"v\":2}", &err)) << err;
  EXPECT_EQ(get(Root::Storage, "save.json"), "{\"v\":2}");
  EXPECT_TRUE(temps(root(Root::Storage)).empty());
  ASSERT_TRUE(writeTextAtomic(Root::Storage, "save.json", "", &err));
  EXPECT_EQ(get(Root::Storage, "save.json"), "");
  EXPECT_FALSE(writeTextAtomic(Root::Storage, "../out.json", "x", &err));
  EXPECT_FALSE(err.empty());
}

TEST_F(Files, InterruptedWriteLeavesTheOldFile) {
  ASSERT_TRUE(writeTextAtomic(Root::Storage, "save.json", "old and whole"));
  // The write breaks off after four bytes, so "new " is all that reaches the temporary file, and
  // the target is not replaced.
  simulateCrashAfter(4);
  std::string err;
  EXPECT_FALSE(writeTextAtomic(Root::Storage, "save.json", "new text that never lands", &err));
  EXPECT_EQ(get(Root::Storage, "save.json"), "old and whole");
  auto left = temps(root(Root::Storage));
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(readFileSync(left[0].string()).value_or(""), "new ") << "the crash left a half temp file";

  simulateCrashAfter(std::nullopt);  // the next write clears what the crash left
  ASSERT_TRUE(writeTextAtomic(Root::Storage, "save.json", "new text", &err)) << err;
  EXPECT_EQ(get(Root::Storage, "save.json"), "new text");
  EXPECT_TRUE(temps(root(Root::Storage)).empty());
}

TEST_F(Files, PlantedTempNamesAreNeverFollowed) {
  const fs::path dir = root(Root::Storage);
  ASSERT_TRUE(writeTextAtomic(Root::Storage, "save.json", "old"));
  std::ofstream(base_ / "victim.txt") << "keep me";
  // Links under names like those of temporary files: a write that opened one of them would
  // overwrite victim.txt.
  for (const char* planted : {"save.json.tmp", ".save.json.tmp", ".save.json.x.tmp"})
    fs::create_symlink(base_ / "victim.txt", dir / planted);
  // A folder with a matching name must not make the write fail either.
  fs::create_directories(dir / ".save.json.dir.tmp");
  std::string err;
  ASSERT_TRUE(writeTextAtomic(Root::Storage, "save.json", "new", &err)) << err;
  EXPECT_EQ(get(Root::Storage, "save.json"), "new");
  EXPECT_EQ(readFileSync((base_ / "victim.txt").string()).value_or(""), "keep me");
  // Had a planted link been moved into place, save.json would itself be a link, which reading its
  // text alone does not show.
  EXPECT_FALSE(fs::is_symlink(dir / "save.json"));
}

TEST_F(Files, WriteBytesMakesMissingFolders) {
  // Neither this root nor the folder above it exists yet, so the write has to make the whole
  // chain.
  setRoot(Root::Documents, (base_ / "not yet" / "Documents").string());
  // The zero byte in the middle would cut the data short if it were handled as a C string.
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0, 1, 2};
  std::string err;
  ASSERT_TRUE(writeBytes(Root::Documents, "Kelvara/shot 1.png", png, &err)) << err;
  EXPECT_EQ(get(Root::Documents, "Kelvara/shot 1.png"), std::string(png.begin(), png.end()));
  EXPECT_EQ(readFileSync(root(Root::Documents) + "/Kelvara/shot 1.png").value_or(""),
            std::string(png.begin(), png.end()));
  EXPECT_FALSE(readFileSync(root(Root::Documents) + "/none"));
}

}  // namespace
