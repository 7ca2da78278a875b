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
  std::string text;      // UTF-8, leading byte-order mark dropped
  std::string error;     // when !ok
  bool missing = false;  // when !ok: there is no such file (not another failure)
};
struct BytesResult {
  bool ok = false;
  std::vector<std::uint8_t> bytes;
  std::string error;
  bool missing = false;
};

// What a read takes at most unless its caller says less: bigger files fail as
// unreadable ones do.
constexpr std::size_t DEFAULT_MAX_BYTES = 64u << 20;
// Size limits of the app's own kinds of file.
constexpr std::size_t MAX_TEXT_BYTES = 1u << 20;        // configuration, catalogue, units, params
constexpr std::size_t MAX_RECORDING_BYTES = 16u << 20;  // a spoken recording

// Every read completes on a later frame with the contents or a failure: the
// file is read at the call and the result posted with Runtime::post. Only
// regular files are read (a FIFO or device fails at once, never blocks), and
// only up to maxBytes.
void readText(Root r, const std::string& relPath, std::function<void(const TextResult&)> done,
              std::size_t maxBytes = DEFAULT_MAX_BYTES);
void readBytes(Root r, const std::string& relPath, std::function<void(const BytesResult&)> done,
               std::size_t maxBytes = DEFAULT_MAX_BYTES);

// Writes at once through a temporary file of a unique name in the same folder
// (made exclusively, never through a link), fsync, rename, fsync of the
// folder, so an interrupted write leaves the old file whole; missing folders
// under the root (and the root itself) are made. False and error on failure.
bool writeTextAtomic(Root r, const std::string& relPath, const std::string& text, std::string* error = nullptr);
bool writeBytes(Root r, const std::string& relPath, const std::vector<std::uint8_t>& bytes,
                std::string* error = nullptr);

// Plain helpers on absolute paths, for tools and hosts.
std::optional<std::string> readFileSync(const std::string& absPath, std::size_t maxBytes = DEFAULT_MAX_BYTES,
                                        std::string* error = nullptr);
std::string stripBom(std::string s);

// Test hook: when set, an atomic write stops after this many bytes of the
// temporary file, as if the process died there (no rename, temp left behind).
void simulateCrashAfter(std::optional<std::size_t> bytes);

}  // namespace rt::io
