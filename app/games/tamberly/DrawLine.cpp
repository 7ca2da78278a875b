#include "games/tamberly/DrawLine.h"

#include <cmath>

#include "framework/manager/GameManager.h"
#include "framework/utils/Process.h"
#include "games/tamberly/Card.h"
#include "games/tamberly/GameSingleton.h"

namespace games::tamberly {

using framework::manager::GameManager;
using framework::utils::Process;

DrawLine::DrawLine(rt::DisplayObjectContainer* layer) : layer_(layer) {}

DrawLine::~DrawLine() {
  if (Process* p = Process::peek()) p->removeHandler(this, &DrawLine::update);
}

void DrawLine::start(const Card& c1, const Card& c2, bool right, std::function<void()> callback) {
  // An English first card sits left of the second: right edge to left edge.
  double dir = c1.type == Card::EN ? 1 : -1;
  startPoint = {c1.x() + dir * c1.width() / 2, c1.y()};
  endPoint = {c2.x() - dir * c2.width() / 2, c2.y()};
  current = startPoint;
  angle = std::atan2(endPoint.y - startPoint.y, endPoint.x - startPoint.x);
  isRight = right;
  phase = 1;
  callback_ = std::move(callback);
  if (!shape_) {
    shape_ = rt::make<rt::Shape>();
    if (rt::Ref<rt::DisplayObjectContainer> l = layer_.lock()) l->addChild(shape_);
  }
  draw();
  if (!running_) Process::I()->addHandler(this, &DrawLine::update);
  running_ = true;
}

namespace {
// One step of at most `speed` from p towards q; true once p is less than
// `speed` from q, and then p is on q. A step never passes q.
bool stepTowards(rt::Point& p, rt::Point q, double angle, double speed) {
  if (std::hypot(q.x - p.x, q.y - p.y) <= speed) {
    p = q;
    return true;
  }
  p = {p.x + speed * std::cos(angle), p.y + speed * std::sin(angle)};
  if (std::hypot(q.x - p.x, q.y - p.y) >= speed) return false;
  p = q;
  return true;
}
}  // namespace

void DrawLine::update() {
  if (!running_ || !GameSingleton::exists() || GameSingleton::I()->pause) return;
  rt::Ref<DrawLine> self(this);
  if (phase == 1) {
    bool arrived = stepTowards(current, endPoint, angle, SPEED);
    draw();
    if (!arrived) return;
    if (isRight) {
      GameManager::I()->startSound("tmb.s_right");
      return finish();
    }
    GameManager::I()->startSound("tmb.s_wrong");
    phase = 2;
  } else if (phase == 2) {
    bool back = stepTowards(current, startPoint, angle + M_PI, SPEED);
    draw();
    if (back) finish();
  }
}

void DrawLine::draw() {
  if (!shape_) return;
  rt::Graphics& g = shape_->graphics();
  g.clear();
  if (current.x == startPoint.x && current.y == startPoint.y) return;  // nothing drawn yet, or run back
  g.lineStyle(THICKNESS, COLOR);
  g.moveTo(startPoint.x, startPoint.y);
  g.lineTo(current.x, current.y);
}

void DrawLine::stopRunning() {
  if (running_)
    if (Process* p = Process::peek()) p->removeHandler(this, &DrawLine::update);
  running_ = false;
  phase = 0;
}

void DrawLine::finish() {
  stopRunning();
  std::function<void()> cb = std::move(callback_);
  callback_ = nullptr;
  if (cb) cb();  // the scene may end this drawer inside: nothing is touched after it
}

void DrawLine::destory() {
  stopRunning();
  callback_ = nullptr;
}

}  // namespace games::tamberly
