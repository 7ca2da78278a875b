/*
 * Imitates an online-parameter service with local data. The setters fill table_,
 * updateOnlineConfig schedules deliver, and deliver copies the table to delivered_values_ and
 * sends PARAMS_UPDATED. getParam reads only that copy, so a changed table stays unseen until the
 * next delivery. start must come before updateOnlineConfig, which otherwise just logs that it was
 * ignored.
 */
#include "rt/native/Analytics.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "rt/core/Scope.h"
#include "rt/io/Files.h"
#include "rt/native/CallLog.h"
#include "rt/time/Runtime.h"
#include "rt/time/TimerQueue.h"

namespace rt::native {

namespace {
Ref<Analytics>& slot() {
  static Ref<Analytics> a;
  return a;
}

std::string numberText(double v) {
  // Whole numbers are printed in full: the loop below would turn 100000 into 1e+05, which reads
  // back as the same number.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  // The shortest text that reads back as the same number.
  for (int prec = 1; prec <= 17; ++prec) {
    char t[40];
    // For 0.25, one digit gives 0.2, which differs, and two digits give 0.25, which is returned.
    std::snprintf(t, sizeof t, "%.*g", prec, v);
    if (std::strtod(t, nullptr) == v) return t;
  }
  return buf;
}
}  // namespace

Analytics& Analytics::instance() {
  if (!slot()) slot() = make<Analytics>();
  return *slot();
}

void Analytics::reset() { slot().reset(); }

bool Analytics::setParamsJson(const std::string& text, std::string* error) {
  // With exceptions turned off, a syntax error yields a discarded value instead of a throw.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "parameters must be a JSON object of key -> string or number";
    return false;
  }
  // Filled aside and moved in at the end, so a bad entry leaves the old table whole. Null, arrays
  // and nested objects are refused.
  std::map<std::string, std::string> t;
  for (auto& [k, v] : j.items()) {
    if (v.is_string()) t[k] = v.get<std::string>();
    else if (v.is_boolean()) t[k] = v.get<bool>() ? "true" : "false";
    else if (v.is_number()) t[k] = numberText(v.get<double>());
    else {
      if (error) *error = "parameter \"" + k + "\" is neither a string nor a number";
      return false;
    }
  }
  table_ = std::move(t);
  return true;
}

bool Analytics::loadParams(const std::string& path, std::string* error) {
  std::string why;
  auto text = io::readFileSync(path, io::MAX_TEXT_BYTES, &why);
  if (!text) {
    if (error) *error = why;
    return false;
  }
  std::string e;
  if (!setParamsJson(io::stripBom(*text), &e)) {
    if (error) *error = path + ": " + e;
    return false;
  }
  return true;
}

void Analytics::setParams(std::map<std::string, std::string> params) { table_ = std::move(params); }

void Analytics::start(const std::string& appKey, const std::string& channel) {
  CallLog::append("analytics.start appKey=" + CallLog::secret(appKey) + " channel=" + channel);
  started_ = true;
}

void Analytics::resume() { CallLog::append("analytics.resume"); }
void Analytics::pause() { CallLog::append("analytics.pause"); }
void Analytics::exit() { CallLog::append("analytics.exit"); }

void Analytics::updateOnlineConfig() {
  if (!started_) {
    CallLog::append("analytics.updateOnlineConfig ignored=notStarted");
    return;
  }
  CallLog::append("analytics.updateOnlineConfig");
  // Requests made while one is waiting share its delivery.
  if (pending_) return;
  pending_ = true;
  if (!Runtime::exists()) {
    deliver();
    return;
  }
  Weak<Analytics> self(this);
  scope::Guard appWide(0);  // the service outlives whatever screen asked
  Runtime::current().timers().setTimeout(
      [self] {
        if (auto a = self.lock()) a->deliver();
      },
      DELIVERY_MS);
}

void Analytics::deliver() {
  pending_ = false;
  delivered_ = true;
  // Copied at delivery, so parameters set between request and delivery are included.
  delivered_values_ = table_;
  CallLog::append("analytics.paramsUpdated count=" + std::to_string(delivered_values_.size()));
  // A listener may call reset, which would otherwise free this object during the dispatch.
  Ref<Analytics> keep(this);
  dispatchEvent(make<Event>(PARAMS_UPDATED));
}

// The log tells whether a delivered value or the default was used, but not the value itself.
std::string Analytics::getParam(const std::string& key, const std::string& defaultValue) const {
  auto it = delivered_values_.find(key);
  bool hit = delivered_ && it != delivered_values_.end();
  std::string value = hit ? it->second : defaultValue;
  CallLog::append("analytics.getParam " + key + (hit ? " delivered" : " default"));
  return value;
}

}  // namespace rt::native
