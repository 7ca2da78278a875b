#include "rt/display/MovieClip.h"

#include <algorithm>

namespace rt {

// What one layer has placed: the instance and the key run it belongs to.
struct MovieClip::Placed {
  int run = -1;  // index of the first key of the run (keys joined by tweens)
  int key = -1;  // key shown last
  Ref<DisplayObject> obj;
};

namespace {

// Index of the key covering frame f, or -1.
int keyAt(const TimelineLayer& l, int f) {
  for (int i = 0; i < static_cast<int>(l.keys.size()); ++i) {
    const TimelineKey& k = l.keys[i];
    if (f >= k.at && f < k.at + std::max(1, k.span)) return i;
  }
  return -1;
}

// A key tweening into the next key of the same symbol, right after it, keeps its instance.
bool continues(const TimelineLayer& l, int i) {
  if (i + 1 >= static_cast<int>(l.keys.size())) return false;
  const TimelineKey& a = l.keys[i];
  const TimelineKey& b = l.keys[i + 1];
  return a.tween && a.symbol == b.symbol && b.at <= a.at + std::max(1, a.span);
}

int runOf(const TimelineLayer& l, int i) {
  while (i > 0 && continues(l, i - 1)) --i;
  return i;
}

KeyProps propsAt(const TimelineLayer& l, int i, int f) {
  const TimelineKey& k = l.keys[i];
  if (!continues(l, i)) return k.props;
  const TimelineKey& n = l.keys[i + 1];
  double t = n.at > k.at ? double(f - k.at) / (n.at - k.at) : 0;
  auto mix = [t](double a, double b) { return a + (b - a) * t; };
  KeyProps p = k.props;
  p.x = mix(k.props.x, n.props.x);
  p.y = mix(k.props.y, n.props.y);
  p.scaleX = mix(k.props.scaleX, n.props.scaleX);
  p.scaleY = mix(k.props.scaleY, n.props.scaleY);
  p.rotation = mix(k.props.rotation, n.props.rotation);
  p.alpha = mix(k.props.alpha, n.props.alpha);
  return p;
}

void apply(DisplayObject& o, const KeyProps& p) {
  o.setX(p.x);
  o.setY(p.y);
  o.setScaleX(p.scaleX);
  o.setScaleY(p.scaleY);
  o.setRotation(p.rotation);
  o.setAlpha(p.alpha);
  o.setVisible(p.visible);
  if (!p.filters.empty() || !o.filters().empty()) o.setFilters(p.filters);
}

}  // namespace

MovieClip::MovieClip() = default;

MovieClip::MovieClip(std::shared_ptr<const Timeline> timeline) : timeline_(std::move(timeline)) {
  // Nobody holds a reference yet, so frame 1 is built without notices.
  constructing_ = true;
  buildFrame(1);
  constructing_ = false;
  playing_ = totalFrames() > 1 && !isStopFrame(1);
}

MovieClip::~MovieClip() = default;

int MovieClip::totalFrames() const { return timeline_ ? std::max(1, timeline_->totalFrames) : 1; }

int MovieClip::clampFrame(int frame) const { return std::clamp(frame, 1, totalFrames()); }

bool MovieClip::isStopFrame(int frame) const {
  if (!timeline_) return false;
  auto& s = timeline_->stops;
  return std::find(s.begin(), s.end(), frame) != s.end();
}

std::vector<FrameLabel> MovieClip::currentLabels() const {
  std::vector<FrameLabel> out;
  if (!timeline_) return out;
  for (auto& [f, name] : timeline_->labels) out.push_back({name, f});
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  return out;
}

std::string MovieClip::currentLabel() const {
  std::string best;
  int bestFrame = 0;
  for (auto& l : currentLabels())
    if (l.frame <= current_ && l.frame > bestFrame) best = l.name, bestFrame = l.frame;
  return best;
}

std::string MovieClip::currentFrameLabel() const {
  for (auto& l : currentLabels())
    if (l.frame == current_) return l.name;
  return "";
}

int MovieClip::frameOfLabel(const std::string& label) const {
  if (!timeline_) return 0;
  for (auto& [f, name] : timeline_->labels)
    if (name == label) return clampFrame(f);
  return 0;
}

void MovieClip::play() { playing_ = true; }
void MovieClip::stop() { playing_ = false; }

void MovieClip::arrive(int frame, bool play) {
  Ref<MovieClip> self(this);
  playing_ = play;
  showFrame(clampFrame(frame));
  if (isStopFrame(current_)) playing_ = false;
}

void MovieClip::gotoAndPlay(int frame) { arrive(frame, true); }
void MovieClip::gotoAndStop(int frame) { arrive(frame, false); }
void MovieClip::gotoAndPlay(const std::string& label) {
  if (int f = frameOfLabel(label)) arrive(f, true);
}
void MovieClip::gotoAndStop(const std::string& label) {
  if (int f = frameOfLabel(label)) arrive(f, false);
}
void MovieClip::nextFrame() { arrive(current_ + 1, false); }
void MovieClip::prevFrame() { arrive(current_ - 1, false); }

void MovieClip::advancePlayhead() {
  if (!playing_) return;
  int total = totalFrames();
  if (total <= 1) return;
  arrive(current_ >= total ? 1 : current_ + 1, true);
}

void MovieClip::showFrame(int frame) {
  // A frame change asked for by a listener while building runs after this one.
  if (building_) {
    pendingFrame_ = frame;
    return;
  }
  building_ = true;
  buildFrame(frame);
  for (int guard = 0; pendingFrame_ && guard < 16; ++guard) {
    int f = pendingFrame_;
    pendingFrame_ = 0;
    buildFrame(f);
  }
  pendingFrame_ = 0;
  building_ = false;
}

void MovieClip::buildFrame(int frame) {
  if (frame != current_) invalidate(DirtyContent);
  current_ = frame;
  if (!timeline_) return;
  const auto& layers = timeline_->layers;
  placed_.resize(layers.size());
  for (auto& p : placed_)
    if (!p) p = std::make_unique<Placed>();

  // Which key each layer shows now, and whether its instance carries on.
  std::vector<int> keys(layers.size(), -1);
  std::vector<bool> fresh(layers.size(), false);
  for (size_t li = 0; li < layers.size(); ++li) {
    keys[li] = keyAt(layers[li], frame);
    Placed& p = *placed_[li];
    int run = keys[li] >= 0 ? runOf(layers[li], keys[li]) : -1;
    // The instance carries on through its run; one that code took away stays away.
    if (run >= 0 && run == p.run && p.obj) continue;
    fresh[li] = keys[li] >= 0;
    // The old instance leaves (unless code has taken it elsewhere).
    Ref<DisplayObject> old = std::move(p.obj);
    p = Placed{};
    if (old && old->parent() == this) {
      if (constructing_) continue;
      removeChild(old.get());
    }
  }

  // New instances go in layer order, below the children added by code.
  for (size_t li = 0; li < layers.size(); ++li) {
    int k = keys[li];
    if (k < 0) continue;
    Placed& p = *placed_[li];
    const TimelineKey& key = layers[li].keys[k];
    if (fresh[li]) {
      Ref<DisplayObject> o = key.make ? key.make() : nullptr;
      if (!o) continue;
      o->setName(layers[li].name);
      apply(*o, propsAt(layers[li], k, frame));
      int index = 0;
      for (size_t lj = 0; lj < li; ++lj)
        if (placed_[lj]->obj && placed_[lj]->obj->parent() == this) ++index;
      p.obj = o;
      p.run = runOf(layers[li], k);
      p.key = k;
      if (constructing_) insertChildSilently(o, index);
      else addChildAt(o, std::min(index, numChildren()));
    } else if (p.obj && p.obj->parent() == this && (k != p.key || continues(layers[li], k))) {
      // Same instance: props are set on a new key and every frame of a tween.
      p.key = k;
      apply(*p.obj, propsAt(layers[li], k, frame));
    }
  }

  // Mask layers mask the instances of the layers they name.
  for (size_t li = 0; li < layers.size(); ++li) {
    if (layers[li].masks.empty()) continue;
    auto mine = [this](const Placed& p) { return p.obj && p.obj->parent() == this ? p.obj.get() : nullptr; };
    DisplayObject* m = mine(*placed_[li]);
    for (const std::string& name : layers[li].masks)
      for (size_t lj = 0; lj < layers.size(); ++lj)
        if (lj != li && layers[lj].name == name)
          if (DisplayObject* o = mine(*placed_[lj])) o->setMask(m);
  }
}

}  // namespace rt
