/*
 * Runs the exchanges one after another. request() sends at once or queues; send() enciphers the
 * parameters, starts a pooled timer and a POST, and files both under a running number in pending_.
 * Whichever of reply, failure or time-out comes first takes that record out through finish(), so a
 * later one no longer finds its number and does nothing. The caller's callback then runs with
 * inCallback_ raised, and next() sends the head of the queue.
 */
#include "leaderboard/main/PostLoaderEx.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "leaderboard/main/Settings.h"
#include "leaderboard/uitl/pools/ObjectPool.h"
#include "leaderboard/uitl/timer/BaseTimer.h"
#include "leaderboard/uitl/timer/BaseTimerEvent.h"
#include "rt/core/Scope.h"
#include "rt/core/Singletons.h"
#include "rt/crypto/Des.h"
#include "rt/time/Runtime.h"

namespace leaderboard::main {

using uitl::pools::ObjectPool;
using uitl::timer::BaseTimer;
using uitl::timer::BaseTimerEvent;

namespace {
// The holder is made with new and not deleted, so it is still valid during static destruction; the
// loader in it goes through the reset function given to rt::singletons in instance().
std::unique_ptr<PostLoaderEx>& slot() {
  static auto* s = new std::unique_ptr<PostLoaderEx>();
  return *s;
}
bool& made() {
  static bool m = false;
  return m;
}
// Counts a callback in progress, so requests made there wait their turn.
struct InCallback {
  // Holding the counter by reference and lowering it in the destructor keeps the count right even
  // when a callback throws.
  explicit InCallback(int& n) : n_(n) { ++n_; }
  ~InCallback() { --n_; }
  int& n_;
};
}  // namespace

std::string replace(const std::string& text, const std::string& search, const std::string& repl) {
  if (search.empty()) return text;
  std::string out;
  std::size_t at = 0;
  // The search goes on behind each match and does not look at inserted text: "aaa" with "aa"
  // replaced by "b" gives "ba".
  for (std::size_t f; (f = text.find(search, at)) != std::string::npos; at = f + search.size())
    out.append(text, at, f - at).append(repl);
  return out.append(text, at);
}

PostLoaderEx& PostLoaderEx::instance() {
  return *rt::singletons::own(
      slot(), [] { return std::make_unique<PostLoaderEx>(); }, [] { slot().reset(); }, 0);
}

bool PostLoaderEx::exists() { return slot() != nullptr; }

PostLoaderEx::PostLoaderEx() {
  // The destructor clears the flag, so the throw meets a second living loader, not a new one after
  // a reset.
  if (made()) throw std::logic_error(" PostLoader 单例 ");
  made() = true;
}

PostLoaderEx::~PostLoaderEx() {
  // Transfers and timer listeners hold this, so they are detached first. Open requests end here
  // without any of their callbacks.
  for (auto& [n, p] : pending_) {
    if (p.http) rt::net::Http::cancel(p.http);
    if (p.timeOut) {
      p.timeOut->removeEventListener(p.timeOutListener);
      p.timeOut->dispose();
    }
  }
  made() = false;
}

void PostLoaderEx::request(const std::string& url, Json param, ReplyFtn callBack, rt::Value dataEx, int timeOut,
                           TimeOutFtn timeOutFtn, ErrorFtn errorFtn) {
  Waiting w{url,     std::move(param),      std::move(callBack), std::move(dataEx),
            timeOut, std::move(timeOutFtn), std::move(errorFtn)};
  if (isLoading || inCallback_ > 0 || !queue_.empty()) {
    queue_.push_back(std::move(w));
    // Reached when older requests wait although nothing is loading: the new one joins the tail and
    // the head goes out, which keeps the order.
    if (!isLoading && inCallback_ == 0) next();
    return;
  }
  send(std::move(w));
}

void PostLoaderEx::send(Waiting w) {
  // The exchange belongs to the app, not to a game that may end meanwhile.
  rt::scope::Guard app(0);
  int number = ++number_;
  isLoading = true;
  rt::Ref<BaseTimer> timer = ObjectPool::getObject<BaseTimer>(w.timeOut, 1);
  timer->setDelay(w.timeOut);  // a pooled timer keeps the period it was made with
  timer->res();
  Pending p;
  p.ftn = std::move(w.callBack);
  p.dataEx = std::move(w.dataEx);
  p.timeOutFtn = std::move(w.timeOutFtn);
  p.error = std::move(w.errorFtn);
  p.timeOut = timer;
  p.timeOutListener =
      timer->addEventListener(BaseTimerEvent::TIMEREVENT_COMPLETE, [this, number](rt::Event&) { onTimeOut(number); });
  timer->start(true);
  // Kept for the SError that fail() builds; one value is enough because a single exchange is open
  // at a time. Without an integer "type" it is 0.
  nowType = w.param.is_object() && w.param.contains("type") && w.param["type"].is_number_integer()
                ? w.param["type"].get<int>()
                : 0;
  if (w.param.is_object()) w.param["requestTime"] = rt::Runtime::current().wallClockMs();
  std::optional<std::string> content = rt::crypto::Des::encipherBase64(w.param.dump(), Settings::keyText());
  // Filed before anything goes out, since every outcome looks its number up in pending_.
  pending_[number] = std::move(p);
  if (!content || w.url.empty()) {
    // Nothing can go out; the failure still arrives later, as a transfer's would.
    rt::Runtime::current().post([this, number] {
      if (pending_.count(number)) fail(number, -1, rt::Value("the request could not be sent"));
    });
    return;
  }
  // The default time-out of 5000 gives max(6000, 60000) = 60000 for the transfer, and 90000 gives
  // 91000, so the timer normally ends the exchange first.
  pending_[number].http = rt::net::Http::postForm(
      w.url, {{"content", *content}}, [this, number](const rt::net::HttpReply& r) { onReply(number, r); },
      std::max(w.timeOut + 1000, TRANSFER_BACKSTOP_MS), MAX_REPLY_BYTES);
}

// A body of one line is taken whole; with more lines the second one is the payload, so "a\nb\nc"
// gives "b". An empty second line is a failure.
PostLoaderEx::Parsed PostLoaderEx::parseBody(const std::string& body, const std::string& keyText) {
  Parsed out;
  if (body.empty()) {
    out.state = -1;
    return out;
  }
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t f; (f = body.find('\n', at)) != std::string::npos; at = f + 1)
    lines.push_back(body.substr(at, f - at));
  lines.push_back(body.substr(at));
  std::string line;
  bool taken = false;
  if (lines.size() == 1) {
    line = lines[0];
    taken = true;
  } else if (!lines[1].empty()) {
    line = lines[1];
    taken = true;
  }
  // Failure is assumed up front: the early returns below then carry state -2 and the raw body as
  // the error text.
  out.state = -2;
  out.error = rt::Value(body);
  if (!taken) return out;
  // Backslashes are not part of the Base64 alphabet, so dropping them loses no data.
  line = replace(line, "\\", "");
  std::optional<std::string> plain = rt::crypto::Des::decipherBase64(line, keyText);
  if (!plain) return out;
  std::optional<Json> v = rt::codec::Json::parse(*plain);
  if (!v) return out;
  // A bare JSON string is taken as a failure message and replaces the raw body as the error.
  if (v->is_string()) {
    out.error = rt::Value(v->get<std::string>());
    return out;
  }
  out.ok = true;
  out.state = 0;
  out.error = rt::Value();
  out.value = std::move(*v);
  return out;
}

void PostLoaderEx::onReply(int number, const rt::net::HttpReply& reply) {
  if (!pending_.count(number)) return;  // abandoned after its time-out
  // The transfer is over, so its id must not be cancelled later.
  pending_[number].http = 0;
  if (!reply.ok) {
    // A refused connection, a broken transfer and an error status alike.
    fail(number, -1, rt::Value(reply.error));
    return;
  }
  Parsed p = parseBody(reply.text, Settings::keyText());
  if (!p.ok) {
    fail(number, p.state, p.error);
    return;
  }
  // The record is taken out before the callback, which leaves pending_ free of this exchange
  // whatever the callback does.
  Pending done = finish(number);
  {
    InCallback in(inCallback_);
    if (done.ftn) done.ftn(p.value, done.dataEx);
  }
  next();
}

void PostLoaderEx::fail(int number, int state, rt::Value error) {
  // Works on a record known to exist; the callers check the number first. Without an error
  // callback the failure is dropped and the queue still moves on.
  Pending done = finish(number);
  {
    InCallback in(inCallback_);
    if (done.error) {
      s::SError e;
      e.state = state;
      e.error = std::move(error);
      e.type = nowType;
      e.dataEx = done.dataEx;
      done.error(e);
    }
  }
  next();
}

void PostLoaderEx::onTimeOut(int number) {
  if (!pending_.count(number)) return;
  // Read before finish(), which erases the record that holds it.
  rt::net::RequestId http = pending_[number].http;
  Pending done = finish(number);
  if (http) rt::net::Http::cancel(http);  // whatever it brings later is ignored
  {
    InCallback in(inCallback_);
    if (done.timeOutFtn) done.timeOutFtn(done.dataEx);
  }
  next();
}

PostLoaderEx::Pending PostLoaderEx::finish(int number) {
  Pending p = std::move(pending_[number]);
  pending_.erase(number);
  // Cleared before the callback runs; from then on it is inCallback_ that keeps new requests in
  // the queue.
  isLoading = false;
  if (p.timeOut) {
    // The listener goes before the timer is pooled, or its next user would set off this request's
    // time-out.
    p.timeOut->removeEventListener(p.timeOutListener);
    p.timeOut->stop(true);
    p.timeOut->dispose();
    ObjectPool::disposeObject(p.timeOut.get());
  }
  return p;
}

void PostLoaderEx::next() {
  // Also guards the nested case: inside a callback nothing is sent, and the call after the
  // callback does it.
  if (isLoading || inCallback_ > 0 || queue_.empty()) return;
  Waiting w = std::move(queue_.front());
  queue_.pop_front();
  send(std::move(w));
}

}  // namespace leaderboard::main
