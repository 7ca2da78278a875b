/*
 * Moves the figure along pathList one frame at a time: run() picks the first goal, turnTowards()
 * sets velocity and facing for it, and update() steps until arrive() snaps to the last cell and
 * dispatches the event. A non-empty pathList is what marks a walk as under way. The grid and the
 * layer are held weakly, so init() must come before any walk.
 */
#include "shell/com/display/map/Robot.h"

#include <algorithm>
#include <cmath>

#include "shell/com/event/MyEvent.h"

namespace shell::com::display::map {

Robot::Robot() : UIBase(linked("man2")) {}

rt::MovieClip* Robot::walkCycle() const {
  return mc() ? dynamic_cast<rt::MovieClip*>(mc()->getChildByName("st_mc")) : nullptr;
}

vo::MapVO Robot::curIndex() const {
  MapRange* r = range_.get();
  return r ? r->position2Index({x(), y()}) : vo::MapVO();
}

void Robot::init(rt::DisplayObjectContainer* container, MapRange* range, const vo::MapVO& cell) {
  range_ = range;
  layer_ = container;
  pathList.clear();
  setUseUpdate(false);
  placeOn(cell);
  setFacing(DIR_DOWN);
  // Has to come after setFacing(), which starts the walk cycle that this rewinds and stops.
  stand();
  children_.clear();
  if (container)
    for (auto& c : container->children()) children_.emplace_back(c.get());
  sortLayer();
}

void Robot::placeOn(const vo::MapVO& cell) {
  if (MapRange* r = range_.get()) {
    rt::Point p = r->index2Point(cell);
    setPoint(p.x, p.y);
  }
}

void Robot::run(const std::vector<vo::MapVO>& path) {
  if (path.empty()) return;
  pathList = path;
  if (pathList.size() == 1) {
    curStep = 0;
    turnTowards(0);
    // Already closer than one step, so it arrives at once, and the event is dispatched inside
    // run().
    if (std::hypot(targetPoint.x - x(), targetPoint.y - y()) < speed) arrive(pathList.back());
    else setUseUpdate(true);
  } else {
    // Cell 0 is where the figure stands, so the walk heads for cell 1.
    curStep = 1;
    turnTowards(1);
    setUseUpdate(true);
  }
}

void Robot::turnTowards(int k) {
  MapRange* r = range_.get();
  if (!r) return;
  const vo::MapVO& cell = pathList[static_cast<std::size_t>(k)];
  targetPoint = r->index2Point(cell);
  double a = std::atan2(targetPoint.y - y(), targetPoint.x - x());
  // A goal 300 px right and 400 px down is 500 px away, so at speed 15 vx is 9 and vy is 12.
  vx = speed * std::cos(a);
  vy = speed * std::sin(a);
  vo::MapVO here = curIndex();
  if (const char* f = facingFor(cell.row - here.row, cell.col - here.col)) setFacing(f);
}

// Rows grow downwards: (1, -1) gives "left_down". (0, 0) gives null, on which turnTowards() keeps
// the present facing.
const char* Robot::facingFor(int dRow, int dCol) {
  if (dCol > 0) return dRow > 0 ? DIR_RIGHT_DOWN : dRow < 0 ? DIR_RIGHT_UP : DIR_RIGHT;
  if (dCol < 0) return dRow > 0 ? DIR_LEFT_DOWN : dRow < 0 ? DIR_LEFT_UP : DIR_LEFT;
  return dRow > 0 ? DIR_DOWN : dRow < 0 ? DIR_UP : nullptr;
}

// Shows the facing's frame and starts its walk cycle, also when unchanged.
void Robot::setFacing(const char* label) {
  facing_ = label;
  if (mc()) mc()->gotoAndStop(label);
  if (rt::MovieClip* w = walkCycle()) w->play();
}

void Robot::stand() {
  if (rt::MovieClip* w = walkCycle()) w->gotoAndStop(1);
}

void Robot::update() {
  // Less than one step from the goal counts as reached. From 40 px away the figure steps to 25,
  // then 10, and the next update turns to the following cell from where it stands, without
  // snapping to the centre.
  if (std::hypot(targetPoint.x - x(), targetPoint.y - y()) < speed) {
    ++curStep;
    if (curStep >= static_cast<int>(pathList.size())) {
      arrive(pathList.back());
      return;
    }
    turnTowards(curStep);
  }
  setPoint(x() + vx, y() + vy);
  sortLayer();
}

void Robot::arrive(const vo::MapVO& cell) {
  // Listeners of the event may drop the last reference to the figure; this one holds it until the
  // call ends.
  rt::Ref<Robot> self(this);
  setUseUpdate(false);
  // Comes before the clear, because cell may refer to pathList.back().
  placeOn(cell);
  stand();
  // Emptied before the dispatch, so a listener sees walking() as false and can start a new run()
  // that is not wiped afterwards.
  pathList.clear();
  targetPoint = {};
  vo::MapVO here = curIndex();
  dispatch(event::MyEvent::REACH_POINT, rt::make<vo::MapVO>(here.row, here.col));
}

// Jumps straight to the centre of the goal cell and dispatches the arrival event as a finished
// walk does; while standing it does nothing.
void Robot::stopRun() {
  if (!walking()) return;
  vo::MapVO to = pathList[static_cast<std::size_t>(std::clamp<int>(curStep, 0, int(pathList.size()) - 1))];
  arrive(to);
}

void Robot::sortLayer() {
  rt::DisplayObjectContainer* layer = layer_.get();
  if (!layer) return;
  std::vector<rt::DisplayObject*> list;
  for (auto& w : children_)
    if (rt::DisplayObject* d = w.get(); d && d->parent() == layer) list.push_back(d);
  // Lower on the screen is drawn in front: y 300, 120 and 200 end up at indexes 2, 0 and 1. The
  // stable sort leaves children of equal y in their order from init(), so they do not swap from
  // frame to frame.
  std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (layer->getChildIndex(list[i]) != i) layer->setChildIndex(list[i], i);
}

void Robot::dispose() {
  rt::Ref<Robot> self(this);
  if (mc()) mc()->stop();
  if (rt::MovieClip* w = walkCycle()) w->stop();
  setUseUpdate(false);
  UIBase::dispose();
}

void Robot::destory() {
  if (destroyed()) return;
  if (mc()) mc()->stop();
  if (rt::MovieClip* w = walkCycle()) w->stop();
  UIBase::destory();
}

}  // namespace shell::com::display::map
