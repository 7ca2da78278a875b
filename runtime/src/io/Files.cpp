#include "rt/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "rt/time/Runtime.h"

namespace fs = std::filesystem;

namespace rt::io {
namespace {

std::array<std::string, 3> g_roots;
std::optional<std::size_t> g_crashAfter;

std::string errnoText(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Reads a whole file; on failure sets error and returns nullopt.
std::optional<std::string> readAll(const std::string& path, std::string* error) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    if (error) *error = "is a directory: " + path;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = errnoText("cannot open", path);
    return std::nullopt;
  }
  std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  return s;
}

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

void syncDir(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Temp file in the same folder, fsync, rename: the old file stays whole
// until the new one is complete on disk.
bool atomicWrite(Root r, const std::string& relPath, const char* data, std::size_t size,
                 std::string* error) {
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

  fs::path tmp = dest;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return set(errnoText("cannot create", tmp.string()));
  if (g_crashAfter) {
    writeAll(fd, data, std::min(size, *g_crashAfter));
    ::close(fd);
    return set("simulated crash while writing " + tmp.string());
  }
  bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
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
  return true;
}

}  // namespace

void setRoot(Root r, const std::string& dir) { g_roots[std::size_t(r)] = dir; }
const std::string& root(Root r) { return g_roots[std::size_t(r)]; }

std::optional<std::string> resolve(Root r, const std::string& relPath) {
  const std::string& base = root(r);
  if (base.empty() || relPath.empty() || relPath.front() == '/') return std::nullopt;
  if (relPath.find('\0') != std::string::npos) return std::nullopt;
  std::string out = base;
  if (out.back() != '/') out += '/';
  std::size_t start = 0;
  bool first = true;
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

void readText(Root r, const std::string& relPath, std::function<void(const TextResult&)> done) {
  TextResult res;
  if (auto path = resolve(r, relPath)) {
    if (auto s = readAll(*path, &res.error)) {
      res.ok = true;
      res.text = stripBom(std::move(*s));
    }
  } else {
    res.error = "unsafe path or root not set: " + relPath;
  }
  Runtime::current().post([done = std::move(done), res = std::move(res)] { done(res); });
}

void readBytes(Root r, const std::string& relPath, std::function<void(const BytesResult&)> done) {
  BytesResult res;
  if (auto path = resolve(r, relPath)) {
    if (auto s = readAll(*path, &res.error)) {
      res.ok = true;
      res.bytes.assign(s->begin(), s->end());
    }
  } else {
    res.error = "unsafe path or root not set: " + relPath;
  }
  Runtime::current().post([done = std::move(done), res = std::move(res)] { done(res); });
}

bool writeTextAtomic(Root r, const std::string& relPath, const std::string& text,
                     std::string* error) {
  return atomicWrite(r, relPath, text.data(), text.size(), error);
}

bool writeBytes(Root r, const std::string& relPath, const std::vector<std::uint8_t>& bytes,
                std::string* error) {
  return atomicWrite(r, relPath, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

std::optional<std::string> readFileSync(const std::string& absPath) {
  return readAll(absPath, nullptr);
}

std::string stripBom(std::string s) {
  if (s.size() >= 3 && s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
  return s;
}

void simulateCrashAfter(std::optional<std::size_t> bytes) { g_crashAfter = bytes; }

}  // namespace rt::io
