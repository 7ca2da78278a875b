/*
 * Decides whether a promotion may be shown, puts it on the stage and counts it per day. init()
 * parses the list and starts reading the counter file; until that read has ended in loaded(),
 * show() and hide() do nothing. show() settles the day and the limit, saves the counter, then adds
 * a Black and a BoxSpread, and hide() undoes this. The box reports back by calling hide() and
 * send() here. The stages are held weakly, so each use checks that they still exist.
 */
#include "promotion/spread/SpreadManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>

#include "promotion/spread/BoxSpread.h"
#include "promotion/spread/SpreadEvent.h"
#include "promotion/spread/ui/Black.h"
#include "rt/codec/Json.h"
#include "rt/core/Singletons.h"
#include "rt/time/Runtime.h"
#include "shell/qrm/myTools/pools/ObjectPool.h"

namespace promotion::spread {

using rt::codec::Json;
using shell::qrm::myTools::pools::ObjectPool;

namespace {
rt::Ref<SpreadManager>& slot() {
  static rt::Ref<SpreadManager> s;
  return s;
}

// The counter file is two numbers; anything longer is not ours.
constexpr std::size_t MAX_FILE_BYTES = 4096;

// A member that is a finite number, cut to an int within range.
bool intMember(const Json::Value& obj, const char* key, int& out) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number()) return false;
  double v = it->get<double>();
  if (!std::isfinite(v)) return false;
  v = std::trunc(std::clamp(v, double(INT32_MIN), double(INT32_MAX)));
  out = int(v);
  return true;
}
}  // namespace

SpreadManager& SpreadManager::I() {
  return *rt::singletons::own(
      slot(), [] { return rt::make<SpreadManager>(); }, &SpreadManager::reset, 0);
}

void SpreadManager::reset() {
  if (slot()) slot()->removeAllEventListeners();
  slot().reset();
}

int SpreadManager::today() {
  std::int64_t ms =
      rt::Runtime::exists() ? rt::Runtime::current().wallClockMs() : std::int64_t(std::time(nullptr)) * 1000;
  // Rounds down for negative times too: -1 ms gives second -1, where plain division would give 0.
  std::time_t t = std::time_t(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm_mon counts from 0, so tm_mon 2 with tm_mday 5 gives 305 below the year.
  return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

void SpreadManager::send(const std::string& type) { dispatchEvent(rt::make<SpreadEvent>(type)); }

void SpreadManager::init(rt::Stage* stage, rt::Stage* secondStage, const std::string& dataStr, int showCountPerDay) {
  if (hasInit) return;
  std::vector<SpreadVO> list = SpreadVO::parseList(dataStr);
  if (list.empty()) return;  // nothing to promote yet: a later call may start the module
  hasInit = true;
  stage_ = stage;
  secondStage_ = secondStage;
  if (stage) {
    stageWidth = stage->stageWidth();
    stageHeight = stage->stageHeight();
  }
  totolCount = showCountPerDay;
  // Ids that toId() cannot read are 0, so such lines share one key.
  for (SpreadVO& vo : list) gameDict_[vo.id] = std::move(vo);  // a later line wins
  rt::Weak<SpreadManager> self(this);
  // Both callbacks end in loaded(), so a counter that cannot be read does not keep the module from
  // getting ready.
  file_.load(
      [self](const std::string& text) {
        if (rt::Ref<SpreadManager> m = self.lock()) m->onLoad(text);
      },
      [self](bool) {
        if (rt::Ref<SpreadManager> m = self.lock()) m->loaded();
      },
      MAX_FILE_BYTES);
}

void SpreadManager::onLoad(const std::string& text) {
  std::optional<Json::Value> v = Json::parse(text);
  if (v && v->is_object()) {
    int n = 0;
    if (intMember(*v, "showCount", n)) showCount = n;
    if (intMember(*v, "date", n)) {
      if (n != today()) showCount = 0;
      date = n;
    }
  }
  loaded();
}

void SpreadManager::loaded() {
  // Set before the event, so a listener can call show() straight away.
  hasLoad = true;
  send(SpreadEvent::INIT_COMPLETE);
}

bool SpreadManager::allowShow() const {
  if (!ready()) return false;
  if (totolCount < 0) return true;
  // A count from another day is taken as 0; with a limit of 3, counts 0 to 2 pass.
  int count = date == today() ? showCount : 0;
  return count < totolCount;
}

void SpreadManager::save() {
  Json::Value o = Json::Value::object();
  o["showCount"] = showCount;
  o["date"] = date;
  file_.save(Json::write(o));  // a failed write is not reported; the show goes on
}

void SpreadManager::show(int id, bool must) {
  if (!ready() || isShow || gameDict_.empty()) return;
  rt::Stage* stage = stage_.get();
  if (!stage) return;
  // A new day starts before the limit is looked at; its first show, forced or
  // not, is written as count 1.
  int now = today();
  bool newDay = date != now;
  if (newDay) {
    showCount = 0;
    date = now;
  }
  if (!must) {
    if (!allowShow()) return;
    ++showCount;
  } else if (newDay) {
    showCount = 1;
  }
  if (!hasGetStageSize) {
    hasGetStageSize = true;
    stageWidth = stage->stageWidth();
    stageHeight = stage->stageHeight();
  }
  // Set before setData(), which can fail inside the call: the hide() that follows does nothing
  // unless isShow is set.
  isShow = true;
  save();
  // Added before the box, so it lies beneath it and leaves the box touchable.
  black_ = ui::Black::take(stageWidth, stageHeight);
  stage->addChild(black_);
  if (rt::Stage* second = secondStage_.get()) second->setMouseChildren(false);
  rt::Ref<BoxSpread> box = ObjectPool::get<BoxSpread>();
  box_ = box;
  box->setX(0);
  box->setY(0);
  stage->addChild(box);
  auto it = gameDict_.find(id);
  if (it == gameDict_.end()) {
    auto n = gameDict_.size();
    // Three entries and a random() of 0.5 pick index 1; min() keeps the index in range should
    // random() return 1.
    auto pick = std::min(n - 1, std::size_t(rt::Runtime::current().random() * double(n)));
    it = std::next(gameDict_.begin(), std::ptrdiff_t(pick));
  }
  // Comes last, as it may already take the box down; the local reference keeps the box alive
  // through the call.
  box->setData(it->second);
}

void SpreadManager::hide() {
  if (!ready() || !isShow) return;
  // Cleared first, so a hide() called again during the disposals returns at once.
  isShow = false;
  if (rt::Ref<ui::Black> b = std::move(black_)) b->dispose();
  if (rt::Ref<BoxSpread> b = std::move(box_)) b->dispose();
  if (rt::Stage* second = secondStage_.get()) second->setMouseChildren(true);
}

}  // namespace promotion::spread
