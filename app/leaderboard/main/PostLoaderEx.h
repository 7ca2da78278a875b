#pragma once
// The leaderboard's transport: one enciphered HTTP form POST at a time, the
// requests made meanwhile in a first-in first-out wait queue, and a time-out
// per request on the leaderboard's own millisecond clock.
//
// Each request sent ends in exactly one of: the reply callback (the parsed
// JSON value), the error callback (an SError), the time-out callback. A late
// outcome of a timed-out exchange is ignored. Requests made inside any of
// these callbacks go to the tail of the queue, behind those already waiting.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "leaderboard/s/SError.h"
#include "rt/codec/Json.h"
#include "rt/core/Value.h"
#include "rt/events/EventDispatcher.h"
#include "rt/net/Http.h"

namespace leaderboard::uitl::timer {
class BaseTimer;
}

namespace leaderboard::main {

using Json = rt::codec::Json::Value;
using ReplyFtn = std::function<void(const Json& reply, const rt::Value& dataEx)>;
using TimeOutFtn = std::function<void(const rt::Value& dataEx)>;
using ErrorFtn = std::function<void(const s::SError&)>;

// Every occurrence of search in text replaced by repl.
std::string replace(const std::string& text, const std::string& search, const std::string& repl);

class PostLoaderEx {
 public:
  static constexpr int DEFAULT_TIMEOUT = 5000;
  // A reply is a few KB; a bigger body (after inflating) fails as a transfer error.
  static constexpr std::size_t MAX_REPLY_BYTES = 1u << 20;
  // The transfer's own real-time limit only ends an exchange whose time-out
  // cannot run (a clock that stands still); the time-out is the timer's.
  static constexpr int TRANSFER_BACKSTOP_MS = 60000;

  static PostLoaderEx& instance();
  static bool exists();
  // Made once through instance(); a second one throws " PostLoader 单例 ".
  PostLoaderEx();
  ~PostLoaderEx();

  // Sends param (an object with a "type" member) to url, or queues it. param
  // gets "requestTime" (ms since 1970).
  void request(const std::string& url, Json param, ReplyFtn callBack = nullptr, rt::Value dataEx = {},
               int timeOut = DEFAULT_TIMEOUT, TimeOutFtn timeOutFtn = nullptr, ErrorFtn errorFtn = nullptr);

  bool isLoading = false;
  int nowType = -1;
  int requestNumber() const { return number_; }
  std::size_t queued() const { return queue_.size(); }

  // The outcome a reply body gives (exposed for tests): the JSON value, or
  // the text of a failure; empty body: state -1.
  struct Parsed {
    bool ok = false;
    Json value;
    int state = 0;
    rt::Value error;
  };
  static Parsed parseBody(const std::string& body, const std::string& keyText);

 private:
  struct Waiting {
    std::string url;
    Json param;
    ReplyFtn callBack;
    rt::Value dataEx;
    int timeOut;
    TimeOutFtn timeOutFtn;
    ErrorFtn errorFtn;
  };
  struct Pending {
    ReplyFtn ftn;
    rt::Value dataEx;
    rt::Ref<uitl::timer::BaseTimer> timeOut;
    rt::ListenerId timeOutListener = 0;
    TimeOutFtn timeOutFtn;
    ErrorFtn error;
    rt::net::RequestId http = 0;
  };
  void send(Waiting w);
  void onReply(int number, const rt::net::HttpReply& reply);
  void onTimeOut(int number);
  void fail(int number, int state, rt::Value error);
  // Takes the pending record, returns its timer to the pool.
  Pending finish(int number);
  void next();

  int number_ = 0;
  std::map<int, Pending> pending_;
  std::deque<Waiting> queue_;
  int inCallback_ = 0;
};

}  // namespace leaderboard::main
