// Frame cost of the display list against the same scene drawn by hand.
// Goals, as ratios of one run: FrameScene <= 1.2 x Raw, PartialFrame <= 0.35 x Raw,
// IdleFrame <= 0.01 x Raw, ColdFrame <= 1.0 x Raw (with --benchmark_repetitions,
// the ratios of the medians).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "BenchScene.h"
#include "RawScene.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/render/CairoRenderer.h"
#include "rt/time/Runtime.h"

namespace {

// Times one scene drawn directly with cairo and again through the display list, then prints how
// the two compare. The scene description is built once, on first use, and both paths read it, so
// they draw the same content. ListScene turns it into stage objects, and the display-list
// benchmarks step its runtime after moving some leaves, none, or dropping the caches.
// RatioReporter gathers the times as they are reported and divides by the raw scene's time at the
// end.
const bench::Scene& scene() {
  static const bench::Scene s = bench::makeScene();
  return s;
}

// Builds one leaf with its geometry starting at its own origin and its place set on the object, so
// moving it later needs no redrawing of its path. Text returns early, so rotation, scale and glow
// apply to shapes alone.
rt::Ref<rt::DisplayObject> makeLeaf(const bench::Leaf& l) {
  using bench::Leaf;
  if (l.kind == Leaf::Text || l.kind == Leaf::Emoji) {
    auto t = rt::make<rt::TextField>();
    auto p = bench::textParams(l);
    t->setDefaultTextFormat(p.format);
    t->setText(l.text);
    double w, h;
    // The box is measured from the finished layout, so format and text have to be set first.
    bench::textBox(t->layout(), w, h);
    t->setBoxSize(w, h);
    t->setX(l.x);
    t->setY(l.y);
    return t;
  }
  auto s = rt::make<rt::Shape>();
  rt::Graphics& g = s->graphics();
  g.lineStyle(3, l.line);
  g.beginFill(l.fill);
  switch (l.kind) {
    case Leaf::Rect: g.drawRect(0, 0, l.w, l.h); break;
    case Leaf::RoundRect: g.drawRoundRect(0, 0, l.w, l.h, 20); break;
    // The width serves as the diameter and the height is ignored: a width of 40 gives centre (20,
    // 20) and radius 20.
    case Leaf::Circle: g.drawCircle(l.w / 2, l.w / 2, l.w / 2); break;
    case Leaf::Ellipse: g.drawEllipse(0, 0, l.w, l.h); break;
    // Any other kind becomes a closed blob: four curves join the midpoints of the box's sides,
    // with the box's corners as control points.
    default:
      g.moveTo(l.w / 2, 0);
      g.curveTo(l.w, 0, l.w, l.h / 2);
      g.curveTo(l.w, l.h, l.w / 2, l.h);
      g.curveTo(0, l.h, 0, l.h / 2);
      g.curveTo(0, 0, l.w / 2, 0);
  }
  g.endFill();
  s->setX(l.x);
  s->setY(l.y);
  s->setRotation(l.rotation);
  s->setScaleX(l.scaleX);
  s->setScaleY(l.scaleY);
  if (l.glow) {
    rt::GlowFilter glow;
    glow.color = bench::kGlowColor;
    glow.blurX = glow.blurY = bench::kGlowBlur;
    glow.strength = bench::kGlowStrength;
    s->setFilters({rt::Filter::makeGlow(glow)});
  }
  return s;
}

// The scene on a runtime's stage, rendered in the frame's render step.
struct ListScene {
  rt::Runtime runtime{bench::Scene::kWidth, bench::Scene::kHeight};
  rt::CairoRenderer renderer{bench::Scene::kWidth, bench::Scene::kHeight};
  // Borrowed pointers in scene order; the clips on the stage keep the objects alive, so a leaf
  // taken off the stage must leave this list too.
  std::vector<rt::DisplayObject*> leaves;

  ListScene() {
    const bench::Scene& s = scene();
    rt::Stage& stage = runtime.stage();
    stage.setColor(s.background);
    for (const auto& t : s.tops) {
      auto top = rt::make<rt::MovieClip>();
      top->setX(t.x);
      top->setY(t.y);
      stage.addChild(top);
      for (const auto& c : t.clips) {
        auto clip = rt::make<rt::MovieClip>();
        clip->setX(c.x);
        clip->setY(c.y);
        top->addChild(clip);
        if (c.masked) {
          auto mask = rt::make<rt::Shape>();
          mask->graphics().beginFill(0);
          mask->graphics().drawCircle(c.maskX, c.maskY, c.maskR);
          // The mask is a sibling of the clip, so its centre is in the top's coordinates and is
          // not shifted by the clip's own x and y.
          top->addChild(mask);
          clip->setMask(mask.get());
        }
        for (const auto& l : c.leaves) leaves.push_back(clip->addChild(makeLeaf(l)));
      }
    }
    // The callback holds this object's address, so a ListScene must stay where it was constructed.
    runtime.onRender = [this] { renderer.render(runtime.stage()); };
    // The first full draw happens here, which keeps it out of the timed loops and gives
    // writePictures a finished image.
    runtime.stepFrame();
  }

  // Moves every step-th object by d pixels, back and forth.
  void move(int step, int frame, double by) {
    // Even frames add and odd frames subtract, so objects do not drift: with by = 1, x goes 10,
    // 11, 10. The step must be above zero or the loop would not advance; frames() checks that.
    double d = frame % 2 ? -by : by;
    for (std::size_t i = 0; i < leaves.size(); i += step) leaves[i]->setX(leaves[i]->x() + d);
  }
};

// The counters describe the last frame drawn, not an average over the run.
void report(benchmark::State& state, const ListScene& s) {
  state.counters["damaged_px"] = s.renderer.lastStats().damagedArea;
  state.counters["drawn"] = s.renderer.lastStats().objectsDrawn;
  state.counters["cached"] = s.renderer.lastStats().cacheHits;
}

void BM_RawCairoScene(benchmark::State& state) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bench::Scene::kWidth, bench::Scene::kHeight);
  cairo_t* cr = cairo_create(surface);
  bench::RawScene raw(scene());
  // One untimed draw first, so first-use costs such as font loading stay out of the measurement.
  raw.draw(cr);
  for (auto _ : state) {
    raw.draw(cr);
    // Makes cairo finish any pending drawing inside the timed iteration.
    cairo_surface_flush(surface);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

// The step picks the share that moves: 1 moves every leaf, 10 moves leaves 0, 10, 20 and so on,
// and 0 skips the move so the stage stays unchanged.
void frames(benchmark::State& state, int step, double by = 1) {
  ListScene s;
  int frame = 0;
  for (auto _ : state) {
    if (step > 0) s.move(step, frame++, by);
    s.runtime.stepFrame();
  }
  report(state, s);
}

void BM_FrameScene(benchmark::State& state) { frames(state, 1); }
void BM_PartialFrame(benchmark::State& state) { frames(state, 10); }
void BM_IdleFrame(benchmark::State& state) { frames(state, 0); }
// A new screen: every cache dropped, the whole scene drawn afresh.
void BM_ColdFrame(benchmark::State& state) {
  ListScene s;
  for (auto _ : state) {
    // Inside the timed part on purpose, since the cost of starting without caches is what is
    // measured.
    s.renderer.invalidateAll();
    s.runtime.stepFrame();
  }
  report(state, s);
}
// As a tween moves things: by fractions of a pixel, so cached rasters are redrawn.
void BM_PartialFrameSubpixel(benchmark::State& state) { frames(state, 10, 0.37); }

BENCHMARK(BM_RawCairoScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameScene)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartialFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartialFrameSubpixel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdFrame)->Unit(benchmark::kMillisecond);

// Console output plus the ratios to the raw scene at the end: of the medians
// when the benchmarks are repeated.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps the normal console output and notes seconds per iteration: 2 s over 400 iterations is
  // stored as 0.005. Runs without iterations are skipped, which also avoids dividing by zero. With
  // repetitions, a later run overwrites the earlier one under the same name, while the median goes
  // to its own map.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.iterations <= 0) continue;
      double s = r.real_accumulated_time / double(r.iterations);
      if (r.run_type == Run::RT_Iteration) seconds_[r.run_name.function_name] = s;
      else if (r.aggregate_name == "median") medians_[r.run_name.function_name] = s;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // One stored median switches the whole table to medians, so the two kinds are not mixed in a
    // ratio.
    const auto& seconds = medians_.empty() ? seconds_ : medians_;
    auto raw = seconds.find("BM_RawCairoScene");
    // A filter may have left out the raw scene; without it there is nothing to divide by.
    if (raw == seconds.end()) return;
    const std::pair<const char*, double> goals[] = {
        {"BM_FrameScene", 1.2}, {"BM_PartialFrame", 0.35}, {"BM_IdleFrame", 0.01}, {"BM_ColdFrame", 1.0}};
    std::printf("\nraw scene: %.3f ms per frame%s\n", raw->second * 1e3, medians_.empty() ? "" : " (medians)");
    for (auto& [name, goal] : goals) {
      auto it = seconds.find(name);
      if (it == seconds.end()) continue;
      // With raw at 10 ms and a partial frame at 3 ms the ratio is 0.3, within its goal of 0.35. A
      // missed goal is printed but does not change the exit code.
      double ratio = it->second / raw->second;
      std::printf("%-16s %.3f ms  %.4f x raw  (goal <= %.2f) %s\n", name, it->second * 1e3, ratio, goal,
                  ratio <= goal ? "ok" : "MISSED");
    }
  }

 private:
  std::map<std::string, double> seconds_, medians_;
};

// KELVARA_BENCH_PNG=DIR writes both versions of the scene, to compare by eye.
void writePictures(const char* dir) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bench::Scene::kWidth, bench::Scene::kHeight);
  cairo_t* cr = cairo_create(surface);
  bench::RawScene raw(scene());
  raw.draw(cr);
  cairo_surface_write_to_png(surface, (std::string(dir) + "/raw.png").c_str());
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  ListScene list;
  list.renderer.writePng((std::string(dir) + "/list.png").c_str());
}

}  // namespace

// Written out instead of using BENCHMARK_MAIN so that the custom reporter can be passed in.
// Pictures are made before any timing starts. Initialize removes the flags it knows, so whatever
// remains is reported as an error.
int main(int argc, char** argv) {
  if (const char* dir = std::getenv("KELVARA_BENCH_PNG")) writePictures(dir);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
