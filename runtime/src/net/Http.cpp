/*
 * Drives HTTP transfers without blocking, through one curl multi handle shared by the whole
 * process. start() registers a Transfer and posts a poll to the runtime; the poll moves transfers
 * on, passes ended ones to finish(), which builds the reply and calls back, and posts the next
 * poll while transfers remain. Replies therefore come from a poll, not from inside get() or
 * postForm(). The shared state has no lock, so these calls have to stay on one thread.
 */
#include "rt/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "rt/core/Scope.h"
#include "rt/time/Runtime.h"

namespace rt::net {
namespace {

// One request in flight. curl holds raw pointers to this object, its errbuf and its postData, so
// it must keep its address until the easy handle is cleaned up; the map owns it by unique_ptr for
// that.
struct Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  std::string postData;
  std::string body;
  std::size_t maxBytes = 0;
  std::size_t received = 0;
  bool tooLarge = false;
  Http::Done done;
  scope::Id scope = 0;  // the caller's; its callback runs inside it, or not once it is closed
  char errbuf[CURL_ERROR_SIZE] = {};
};

struct PollGuard;

struct State {
  CURLM* multi = nullptr;
  RequestId nextId = 1;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers;
  PollGuard* pendingPoll = nullptr;  // the posted poll that has not run yet
  std::size_t largestBody = 0;
};

// Never destroyed: a posted poll may outlive static destruction order.
State& state() {
  static State* s = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    auto* st = new State;
    st->multi = curl_multi_init();
    return st;
  }();
  return *s;
}

// Lives in the posted poll; when a runtime is dropped with the poll still
// queued, the guard's end lets the next request post a fresh one.
struct PollGuard {
  ~PollGuard() {
    if (state().pendingPoll == this) state().pendingPoll = nullptr;
  }
};

void pollOnce();

void ensurePoll() {
  State& s = state();
  if (s.pendingPoll || s.transfers.empty()) return;
  auto guard = std::make_shared<PollGuard>();
  s.pendingPoll = guard.get();
  scope::Guard appWide(0);  // the poll serves every scope; closing one must not drop it
  Runtime::current().post([guard] {
    // Cleared first, or ensurePoll() at the end of pollOnce() would take this poll for a queued
    // one and polling would stop. The old guard then no longer matches pendingPoll and leaves the
    // new one alone.
    state().pendingPoll = nullptr;
    pollOnce();
  });
}

// Gets the body after inflating, a buffer at a time, so the limit holds
// however small the compressed form is.
std::size_t onData(char* p, std::size_t size, std::size_t n, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t len = size * n;
  t->received += len;
  State& s = state();
  s.largestBody = std::max(s.largestBody, t->received);
  // With a limit of 100, a body of 90 and a buffer of 20, received becomes 110 while body stays at
  // 90: the refused buffer is counted but not kept.
  if (t->body.size() + len > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(p, len);
  return len;
}

HttpReply replyOf(Transfer& t, CURLcode rc) {
  HttpReply r;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status = int(status);
  r.text = std::move(t.body);
  r.received = t.received;
  auto detail = [&] { return std::string(t.errbuf[0] ? t.errbuf : curl_easy_strerror(rc)); };
  // Tested first because an abort by onData arrives as a plain write error, which would otherwise
  // be reported as Connection.
  if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
    r.errorKind = HttpError::TooLarge;
    r.error = "reply larger than " + std::to_string(t.maxBytes) + " bytes";
    r.text.clear();
  } else if (rc == CURLE_OPERATION_TIMEDOUT) {
    r.errorKind = HttpError::TimedOut;
    r.error = "timed out: " + detail();
  } else if (rc != CURLE_OK) {
    r.errorKind = HttpError::Connection;
    r.error = detail();
  } else if (status >= 400) {
    r.errorKind = HttpError::Status;
    r.error = "HTTP status " + std::to_string(status);
  } else {
    r.ok = true;
  }
  return r;
}

void finish(RequestId id, CURLcode rc) {
  State& s = state();
  auto it = s.transfers.find(id);
  if (it == s.transfers.end()) return;
  std::unique_ptr<Transfer> t = std::move(it->second);
  // Out of the map before the callback runs, so a cancel() of this id from inside it finds nothing
  // and cannot clean up the handle twice.
  s.transfers.erase(it);
  HttpReply reply = replyOf(*t, rc);
  curl_multi_remove_handle(s.multi, t->easy);
  curl_easy_cleanup(t->easy);
  // A closed scope drops the reply silently.
  if (t->done && scope::alive(t->scope)) {
    scope::Guard in(t->scope);
    t->done(reply);
  }
}

void pollOnce() {
  State& s = state();
  int running = 0;
  curl_multi_perform(s.multi, &running);
  // Collect first: callbacks may start or cancel transfers.
  std::vector<std::pair<RequestId, CURLcode>> ended;
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(s.multi, &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &priv);
    // Ids, not pointers: a callback may cancel another transfer in this list, and finish() then
    // skips the id, where a pointer would dangle.
    ended.emplace_back(static_cast<Transfer*>(priv)->id, m->data.result);
  }
  for (auto [id, rc] : ended) finish(id, rc);
  ensurePoll();
}

RequestId start(const std::string& url, const std::string* postData, Http::Done done, int timeoutMs,
                std::size_t maxBytes) {
  State& s = state();
  auto t = std::make_unique<Transfer>();
  t->id = s.nextId++;
  t->done = std::move(done);
  // A limit of 0 selects the default, not an unlimited reply.
  t->maxBytes = maxBytes ? maxBytes : Http::DEFAULT_MAX_BYTES;
  t->scope = scope::current();
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");  // loopback never via a proxy
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Kelvara");
  // Zero or less becomes 0, which curl takes as no time limit.
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(timeoutMs > 0 ? timeoutMs : 0));
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->maxBytes));  // refused early by its length
  if (postData) {
    // curl does not copy POSTFIELDS, and the caller's string is gone once postForm() returns, so
    // the transfer keeps its own copy.
    t->postData = *postData;
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postData.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t->postData.size()));
  }
  RequestId id = t->id;
  curl_multi_add_handle(s.multi, e);
  s.transfers.emplace(id, std::move(t));
  ensurePoll();
  return id;
}

}  // namespace

RequestId Http::postForm(const std::string& url, const FormFields& fields, Done done, int timeoutMs,
                         std::size_t maxBytes) {
  std::string body = formEncode(fields);
  return start(url, &body, std::move(done), timeoutMs, maxBytes);
}

RequestId Http::get(const std::string& url, Done done, int timeoutMs, std::size_t maxBytes) {
  return start(url, nullptr, std::move(done), timeoutMs, maxBytes);
}

// The callback is destroyed without being called; an id that is unknown or already finished is
// ignored.
void Http::cancel(RequestId id) {
  State& s = state();
  auto it = s.transfers.find(id);
  if (it == s.transfers.end()) return;
  curl_multi_remove_handle(s.multi, it->second->easy);
  curl_easy_cleanup(it->second->easy);
  s.transfers.erase(it);
}

void Http::cancelAll() {
  // Ids are copied first because cancel() erases from the map being walked.
  std::vector<RequestId> ids;
  for (auto& [id, t] : state().transfers) ids.push_back(id);
  for (RequestId id : ids) cancel(id);
}

std::size_t Http::active() { return state().transfers.size(); }

// Moves transfers on until none is running or maxMs is over, sleeping at most 100 ms at a time. It
// calls no callbacks, so active() still counts the ended ones until the next poll. With maxMs of 0
// or less it does one pass and does not wait.
bool Http::awaitReplies(int maxMs) {
  State& s = state();
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs > 0 ? maxMs : 0);
  for (;;) {
    int running = 0;
    curl_multi_perform(s.multi, &running);  // ended ones wait in the message queue for the poll
    if (running == 0) return true;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    int fds = 0;
    curl_multi_poll(s.multi, nullptr, 0, int(std::min<long long>(left, 100)), &fds);
  }
}

std::size_t Http::largestBody() { return state().largestBody; }
void Http::resetLargestBody() { state().largestBody = 0; }

std::string Http::urlEncode(std::string_view in) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : in) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '~';
    if (keep) {
      out += char(c);
    } else {
      out += '%';
      // High digit first: '/' is 0x2F and becomes "%2F". A space becomes "%20", not '+'.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string Http::formEncode(const FormFields& fields) {
  std::string out;
  for (const auto& [k, v] : fields) {
    if (!out.empty()) out += '&';
    out += urlEncode(k);
    out += '=';
    out += urlEncode(v);
  }
  return out;
}

}  // namespace rt::net
