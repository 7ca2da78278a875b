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
  int status = 0;    // HTTP status when one came, else 0
  std::string text;  // the reply body, as received
  HttpError errorKind = HttpError::None;
  std::string error;  // readable, when !ok
};

class Http {
 public:
  using Done = std::function<void(const HttpReply&)>;

  // POST application/x-www-form-urlencoded, fields in the given order.
  static RequestId postForm(const std::string& url, const FormFields& fields, Done done,
                            int timeoutMs = 30000);
  // GET; maxBytes 0 means no limit.
  static RequestId get(const std::string& url, Done done, int timeoutMs = 30000,
                       std::size_t maxBytes = 0);

  // Drops the exchange; its callback never runs. Unknown or finished ids are ignored.
  static void cancel(RequestId id);
  static void cancelAll();
  static std::size_t active();

  // Blocks up to maxMs until a socket of an active transfer is ready; for
  // tests and the headless host, which run frames faster than the network.
  static void waitForActivity(int maxMs);

  // Percent-encoding of a form value: A-Z a-z 0-9 - . _ ~ kept, all else %XX
  // (a space too, as %20).
  static std::string urlEncode(std::string_view s);
  static std::string formEncode(const FormFields& fields);
};

}  // namespace rt::net
