/*
 * Reads and writes files below one configured folder per Root. Relative paths go through resolve
 * before the disk is touched, while readFileSync takes its path as given. readText and readBytes
 * read at once but pass the result to done through Runtime::post, so they need a current Runtime.
 * Both writers share atomicWrite, which fills a temporary file and renames it over the
 * destination. The roots are static state, and setRoot has to be called before a relative path can
 * resolve.
 */
#include "rt/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "rt/time/Runtime.h"

namespace fs = std::filesystem;

namespace rt::io {
namespace {

std::array<std::string, 3> g_roots;
// When set, atomicWrite stops after at most this many bytes and leaves its temporary file behind,
// as an interrupted process would.
std::optional<std::size_t> g_crashAfter;

// Uses errno, so call it before anything else that can change errno.
std::string errnoText(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Reads a whole regular file of at most maxBytes. A FIFO, a device or a
// folder (also behind a symlink) is refused without waiting on it; `missing`
// tells "no such file" apart from every other failure.
std::optional<std::string> readAll(const std::string& path, std::size_t maxBytes, std::string* error,
                                   bool* missing = nullptr) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer; O_NOCTTY
  // keeps a terminal from becoming the controlling one.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (missing) *missing = errno == ENOENT;
    return fail(errnoText("cannot open", path));
  }
  // Closes the descriptor on every way out, after the error text has been built from errno.
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Asks the open descriptor, not the path, so the file checked is the one read even if the name
  // is replaced meanwhile.
  if (::fstat(fd, &st) != 0) return fail(errnoText("cannot read", path));
  if (S_ISDIR(st.st_mode)) return fail("is a directory: " + path);
  if (!S_ISREG(st.st_mode)) return fail("not a regular file: " + path);
  if (std::uint64_t(st.st_size) > maxBytes) return fail("larger than " + std::to_string(maxBytes) + " bytes: " + path);
  std::string s;
  s.resize(std::size_t(st.st_size));
  std::size_t got = 0;
  // A file that grows while it is read still stops at the limit.
  for (;;) {
    if (got == s.size()) {
      if (s.size() > maxBytes) return fail("larger than " + std::to_string(maxBytes) + " bytes: " + path);
      // Doubles the buffer, up to one byte past the limit; that extra byte tells a file of exactly
      // maxBytes from a longer one. With maxBytes 10000 and a file of 6000, the full buffer grows
      // to 10001, the next read returns 0, and s shrinks back to 6000.
      s.resize(std::min(maxBytes + 1, std::max<std::size_t>(s.size() * 2, 4096)));
    }
    ssize_t n = ::read(fd, s.data() + got, s.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errnoText("cannot read", path));
    }
    if (n == 0) break;
    got += std::size_t(n);
  }
  s.resize(got);
  return s;
}

// Ten base-36 digits, lowest first, mixed from process id, clock and a counter that separates two
// calls within one clock tick. A clash is caught by O_EXCL in atomicWrite, which then tries
// another name.
std::string uniqueSuffix() {
  static std::uint64_t counter = 0;
  std::uint64_t v = (std::uint64_t(::getpid()) << 32) ^
                    std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                    (++counter * 0x9E3779B97F4A7C15ull);
  static const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string out;
  for (int i = 0; i < 10; ++i, v /= 36) out += digits[v % 36];
  return out;
}

// ".<name>." : what every temporary file of a write to <name> starts with.
std::string tempPrefix(const fs::path& dest) {
  std::string p(1, '.');
  p += dest.filename().string();
  p += '.';
  return p;
}

// Temporary files an earlier, interrupted write of the same file left behind.
void removeStaleTemps(const fs::path& dest) {
  const std::string prefix = tempPrefix(dest);
  std::error_code ec;
  for (fs::directory_iterator it(dest.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    // The extra 4 is the length of ".tmp", so at least one character must stand between prefix and
    // ending. For save.json, .save.json.x1.tmp matches.
    if (n.size() > prefix.size() + 4 && n.compare(0, prefix.size(), prefix) == 0 && n.ends_with(".tmp"))
      ::unlink(it->path().c_str());  // a planted symlink goes, never what it points to
  }
}

// write may take fewer bytes than asked, so p advances until nothing is left. On failure errno is
// kept for the caller's message.
bool writeAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= std::size_t(w);
  }
  return true;
}

// The rename changes the folder, which needs its own fsync to last through a power loss. Failure
// is not reported, as the file has already been replaced.
void syncDir(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Temp file in the same folder, fsync, rename: the old file stays whole
// until the new one is complete on disk.
bool atomicWrite(Root r, const std::string& relPath, const char* data, std::size_t size, std::string* error) {
  auto set = [&](const std::string& e) {
    if (error) *error = e;
    return false;
  };
  auto target = resolve(r, relPath);
  if (!target) return set("unsafe path or root not set: " + relPath);
  fs::path dest(*target);
  std::error_code ec;
  fs::create_directories(dest.parent_path(), ec);
  if (ec) return set("cannot create folder " + dest.parent_path().string() + ": " + ec.message());

  // A temporary file of a name of its own, made here and now: a planted file
  // or symlink of any name is never opened, let alone followed.
  fs::path tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    std::string name = tempPrefix(dest);
    name += uniqueSuffix();
    name += ".tmp";
    tmp = dest.parent_path() / name;
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name already in use is worth another try; any other error ends the loop with errno
    // intact for the message below.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return set(errnoText("cannot create", tmp.string()));
  // Returns with neither rename nor unlink, so the destination keeps its old content and a partial
  // temporary file remains.
  if (g_crashAfter) {
    writeAll(fd, data, std::min(size, *g_crashAfter));
    ::close(fd);
    return set("simulated crash while writing " + tmp.string());
  }
  // Synced before the rename; otherwise a crash could leave the final name on data that never
  // reached the disk.
  bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
  // The text is built here because close and unlink below may change errno.
  std::string why = ok ? "" : errnoText("cannot write", tmp.string());
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = errnoText("cannot close", tmp.string());
  }
  if (ok && ::rename(tmp.c_str(), dest.c_str()) != 0) {
    ok = false;
    why = errnoText("cannot rename to", dest.string());
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return set(why);
  }
  syncDir(dest.parent_path());
  // This write's own temporary file has been renamed by now, so it is not among those removed.
  removeStaleTemps(dest);
  return true;
}

}  // namespace

void setRoot(Root r, const std::string& dir) { g_roots[std::size_t(r)] = dir; }
const std::string& root(Root r) { return g_roots[std::size_t(r)]; }

// Checks the path part by part and joins it to the root. An unset root, a leading slash, an empty
// part or ".." gives nullopt, while "." parts are dropped. With root /data, a/./b.txt becomes
// /data/a/b.txt.
std::optional<std::string> resolve(Root r, const std::string& relPath) {
  const std::string& base = root(r);
  if (base.empty() || relPath.empty() || relPath.front() == '/') return std::nullopt;
  // c_str() would end at an embedded NUL, and the name opened would differ from the one checked.
  if (relPath.find('\0') != std::string::npos) return std::nullopt;
  std::string out = base;
  if (out.back() != '/') out += '/';
  std::size_t start = 0;
  bool first = true;
  // With <=, a trailing slash yields one more, empty part: "a/" has size 2, start reaches 2, and
  // the path is refused.
  while (start <= relPath.size()) {
    std::size_t end = relPath.find('/', start);
    if (end == std::string::npos) end = relPath.size();
    std::string seg = relPath.substr(start, end - start);
    if (seg.empty() || seg == "..") return std::nullopt;
    if (seg != ".") {
      if (!first) out += '/';
      out += seg;
      first = false;
    }
    start = end + 1;
  }
  if (first) return std::nullopt;  // only "." parts: names no file
  return out;
}

// Blocks the caller while reading. Failures reach done as well, with the reason in error.
void readText(Root r, const std::string& relPath, std::function<void(const TextResult&)> done, std::size_t maxBytes) {
  TextResult res;
  if (auto path = resolve(r, relPath)) {
    if (auto s = readAll(*path, maxBytes, &res.error, &res.missing)) {
      res.ok = true;
      res.text = stripBom(std::move(*s));
    }
  } else {
    res.error = "unsafe path or root not set: " + relPath;
  }
  Runtime::current().post([done = std::move(done), res = std::move(res)] { done(res); });
}

void readBytes(Root r, const std::string& relPath, std::function<void(const BytesResult&)> done, std::size_t maxBytes) {
  BytesResult res;
  if (auto path = resolve(r, relPath)) {
    if (auto s = readAll(*path, maxBytes, &res.error, &res.missing)) {
      res.ok = true;
      res.bytes.assign(s->begin(), s->end());
    }
  } else {
    res.error = "unsafe path or root not set: " + relPath;
  }
  Runtime::current().post([done = std::move(done), res = std::move(res)] { done(res); });
}

bool writeTextAtomic(Root r, const std::string& relPath, const std::string& text, std::string* error) {
  return atomicWrite(r, relPath, text.data(), text.size(), error);
}

bool writeBytes(Root r, const std::string& relPath, const std::vector<std::uint8_t>& bytes, std::string* error) {
  return atomicWrite(r, relPath, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

std::optional<std::string> readFileSync(const std::string& absPath, std::size_t maxBytes, std::string* error) {
  return readAll(absPath, maxBytes, error);
}

// Drops one UTF-8 byte order mark at the start; text without it comes back unchanged.
std::string stripBom(std::string s) {
  if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
  return s;
}

void simulateCrashAfter(std::optional<std::size_t> bytes) { g_crashAfter = bytes; }

}  // namespace rt::io
