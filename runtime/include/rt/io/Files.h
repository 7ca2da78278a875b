#pragma once
// The app's three file roots and asynchronous reads that complete on a later
// frame. Relative paths that come from data never leave their root.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt::io {

enum class Root { Install, Storage, Documents };

void setRoot(Root r, const std::string& dir);
const std::string& root(Root r);

// Resolves a relative path under a root; nullopt when it is absolute, has
// ".." parts, empty parts ("a//b", "a/"), a NUL, or the root is not set.
// "." parts are dropped; spaces, capitals, apostrophes and UTF-8 are fine.
std::optional<std::string> resolve(Root r, const std::string& relPath);

struct TextResult {
  bool ok = false;
  std::string text;   // UTF-8, leading byte-order mark dropped
  std::string error;  // when !ok
};
struct BytesResult {
  bool ok = false;
  std::vector<std::uint8_t> bytes;
  std::string error;
};

// Every read completes on a later frame with the contents or a failure: the
// file is read at the call and the result posted with Runtime::post.
void readText(Root r, const std::string& relPath, std::function<void(const TextResult&)> done);
void readBytes(Root r, const std::string& relPath, std::function<void(const BytesResult&)> done);

// Writes at once through "<name>.tmp" in the same folder, fsync, rename, so
// an interrupted write leaves the old file whole; missing folders under the
// root (and the root itself) are made. False and error on failure.
bool writeTextAtomic(Root r, const std::string& relPath, const std::string& text,
                     std::string* error = nullptr);
bool writeBytes(Root r, const std::string& relPath, const std::vector<std::uint8_t>& bytes,
                std::string* error = nullptr);

// Plain helpers on absolute paths, for tools and hosts.
std::optional<std::string> readFileSync(const std::string& absPath);
std::string stripBom(std::string s);

// Test hook: when set, an atomic write stops after this many bytes of the
// temporary file, as if the process died there (no rename, temp left behind).
void simulateCrashAfter(std::optional<std::size_t> bytes);

}  // namespace rt::io
