#pragma once
// HTTP through the libcurl multi interface, on the UI thread.
//
// Polling: while any transfer is active the client keeps one poll posted with
// Runtime::current().post(); it runs in phase 1 of each frame, moves the
// transfers on without blocking, runs the callbacks of finished ones right
// there, and posts itself again for the next frame. No threads of ours, no
// enterFrame listener; with nothing active nothing is polled.
//
// Every callback runs on a later frame than the call that started it, also
// for an unusable address, inside the rt::scope current at the call; it is
// not called once that scope is closed. Only http and https are spoken (redirects too).
//
// No reply is unbounded: each exchange has a byte limit on its body, counted
// after a compressed body is inflated, and ends with TooLarge as soon as the
// body passes it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::net {

using RequestId = std::uint64_t;
using FormFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpError {
  None,
  Status,      // a reply came with status >= 400
  Connection,  // no reply: refused, unknown host, bad address, broken transfer
  TimedOut,    // the whole exchange took longer than its time-out
  TooLarge,    // the reply passed the byte limit
  BadContent,  // the reply is not what was asked for (e.g. not a picture)
};

struct HttpReply {
  bool ok = false;
  int status = 0;            // HTTP status when one came, else 0
  std::string text;          // the reply body, as received
  std::size_t received = 0;  // body bytes taken in (inflated), also of a refused reply
  HttpError errorKind = HttpError::None;
  std::string error;  // readable, when !ok
};

class Http {
 public:
  using Done = std::function<void(const HttpReply&)>;

  // The body limit of an exchange whose caller names none (or 0).
  static constexpr std::size_t DEFAULT_MAX_BYTES = 8u << 20;

  // POST application/x-www-form-urlencoded, fields in the given order.
  static RequestId postForm(const std::string& url, const FormFields& fields, Done done, int timeoutMs = 30000,
                            std::size_t maxBytes = DEFAULT_MAX_BYTES);
  static RequestId get(const std::string& url, Done done, int timeoutMs = 30000,
                       std::size_t maxBytes = DEFAULT_MAX_BYTES);

  // Drops the exchange; its callback never runs. Unknown or finished ids are ignored.
  static void cancel(RequestId id);
  static void cancelAll();
  static std::size_t active();

  // Moves the active transfers on, blocking up to maxMs until every one of
  // them has ended on the wire (their callbacks still run on the next frame);
  // true when none is left running. For the headless host and tests, whose
  // virtual clock must not run ahead of an exchange in flight.
  static bool awaitReplies(int maxMs);

  // The most body bytes one exchange has taken in since the start or the
  // last reset; what the limits are checked by.
  static std::size_t largestBody();
  static void resetLargestBody();

  // Percent-encoding of a form value: A-Z a-z 0-9 - . _ ~ kept, all else %XX
  // (a space too, as %20).
  static std::string urlEncode(std::string_view s);
  static std::string formEncode(const FormFields& fields);
};

}  // namespace rt::net
