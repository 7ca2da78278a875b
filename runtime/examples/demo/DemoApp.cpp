// The runtime demo: a startApp of its own, run by the same command line
// front as `kelvara` (the program kelvara_demo). A sky, a few shapes, a title
// in Chinese and Latin, emoji, an animated clip from the demo asset library
// when it is there, and a button that counts taps.
#include <cmath>
#include <string>

#include "rt/assets/Library.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/events/MouseEvent.h"
#include "rt/host/AppEntry.h"
#include "rt/native/DebugLog.h"

namespace {

// The text is centred within a w by h box, so callers centre the box itself by subtracting half
// its width: the 560 wide title sits at W / 2 - 280.
rt::Ref<rt::TextField> text(const std::string& s, double size, std::uint32_t color, double w, double h) {
  auto t = rt::make<rt::TextField>();
  rt::TextFormat f;
  f.size = size;
  f.color = color;
  f.align = rt::TextAlign::Center;
  t->setDefaultTextFormat(f);
  t->setBoxSize(w, h);
  t->setSelectable(false);
  t->setText(s);
  return t;
}

void addShapes(rt::Stage& stage) {
  double W = stage.stageWidth(), H = stage.stageHeight();
  auto sky = rt::make<rt::Shape>();
  sky->setName("sky");
  sky->graphics().beginFill(0x8ED1FC);
  sky->graphics().drawRect(0, 0, W, H * 0.7);
  sky->graphics().beginFill(0x9BD770);
  sky->graphics().drawRect(0, H * 0.7, W, H * 0.3);
  stage.addChild(sky);

  auto sun = rt::make<rt::Shape>();
  sun->setName("sun");
  sun->graphics().lineStyle(4, 0xE0A040);
  sun->graphics().beginFill(0xFFD54F);
  // Drawn around its own origin, so setX and setY below place the centre: 120 from the right edge,
  // which leaves 64 beyond the radius of 56.
  sun->graphics().drawCircle(0, 0, 56);
  sun->setX(W - 120);
  sun->setY(110);
  stage.addChild(sun);

  auto star = rt::make<rt::Sprite>();
  star->setName("star");
  auto& g = star->graphics();
  g.lineStyle(3, 0xE06B1F);
  g.beginFill(0xFF8A3D);
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, starting straight up, alternate between radius 54 (tips) and
    // 22 (notches), giving five points: i = 0 is (0, -54), i = 1 about (12.9, -17.8).
    double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 22 : 54;
    double x = r * std::cos(a), y = r * std::sin(a);
    i ? g.lineTo(x, y) : g.moveTo(x, y);
  }
  g.closePath();
  g.endFill();
  star->setX(130);
  star->setY(130);
  // Turns on the frame ticker, so a window shows life even without assets.
  rt::Sprite* s = star.get();
  // Three degrees a frame make a full turn in 120 frames. The handler holds a plain pointer
  // because the star owns its listener; a counted reference here would form a cycle.
  star->addEventListener(rt::Event::ENTER_FRAME, [s](rt::Event&) { s->setRotation(s->rotation() + 3); });
  stage.addChild(star);

  auto panel = rt::make<rt::Shape>();
  panel->setName("panel");
  panel->graphics().lineStyle(4, 0xE0A040);
  panel->graphics().beginFill(0xFFF8E7);
  // 230 high to hold both texts of addTexts, whose boxes span 24 to 94 and 104 to 204 below the
  // same H * 0.18 top.
  panel->graphics().drawRoundRect(W / 2 - 300, H * 0.18, 600, 230, 24);
  stage.addChild(panel);
}

void addTexts(rt::Stage& stage) {
  double W = stage.stageWidth(), H = stage.stageHeight();
  auto title = text("凯尔瓦拉 Kelvara", 48, 0x3A2E2A, 560, 70);
  title->setName("title");
  title->setX(W / 2 - 280);
  title->setY(H * 0.18 + 24);
  stage.addChild(title);

  auto emoji = text("🦊 🐟 🎲", 64, 0x3A2E2A, 560, 100);
  emoji->setName("emoji");
  emoji->setX(W / 2 - 280);
  emoji->setY(H * 0.18 + 104);
  stage.addChild(emoji);
}

// The first multi-frame clip of the demo library, when it is loaded.
void addClip(rt::Stage& stage) {
  for (const auto& name : rt::assets::Library::classNames()) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (name.rfind("demo", 0) != 0) continue;
    auto clip = rt::assets::Library::createClip(name);
    // Plain sprites come back as one-frame clips, so the frame count is what picks out an animated
    // symbol.
    if (!clip || clip->totalFrames() < 2) continue;
    clip->setName("demoClip");
    clip->setX(stage.stageWidth() * 0.2);
    clip->setY(stage.stageHeight() * 0.78);
    stage.addChild(clip);
    rt::native::DebugLog::write("demo clip " + name);
    return;
  }
}

void addButton(rt::Stage& stage) {
  double W = stage.stageWidth(), H = stage.stageHeight();
  auto count = text("点击 Taps: 0", 32, 0x3A2E2A, 400, 50);
  count->setName("tapCount");
  count->setX(W / 2 - 200);
  count->setY(H * 0.58);
  stage.addChild(count);

  auto button = rt::make<rt::Sprite>();
  button->setName("button");
  button->setButtonMode(true);
  // Keeps the label from being the mouse target, so a tap on the words counts as a tap on the
  // button.
  button->setMouseChildren(false);
  auto& g = button->graphics();
  g.beginFill(0xE06B1F);
  // The same shape as the face but 4 lower; the face covers all but a strip along the bottom edge.
  g.drawRoundRect(-120, -34, 240, 76, 24);  // shadow
  g.beginFill(0xFF8A3D);
  g.drawRoundRect(-120, -38, 240, 76, 24);
  g.endFill();
  auto label = text("点我 Tap", 32, 0xFFFFFF, 240, 50);
  label->setX(-120);
  label->setY(-24);
  button->addChild(label);
  button->setX(W / 2);
  button->setY(H * 0.72);
  // Shared ownership keeps the counter alive in the handler after this function returns.
  auto taps = std::make_shared<int>(0);
  rt::TextField* out = count.get();
  button->addEventListener(rt::MouseEvent::CLICK, [taps, out](rt::Event&) {
    ++*taps;
    out->setText("点击 Taps: " + std::to_string(*taps));
    rt::native::DebugLog::write("demo tap " + std::to_string(*taps));
  });
  stage.addChild(button);
}

}  // namespace

std::string startApp(rt::Runtime& runtime, const rt::host::AppOptions&) {
  rt::Stage& stage = runtime.stage();
  // Later children are drawn over earlier ones, so the sky and panel must be added before the
  // texts, clip and button.
  addShapes(stage);
  addTexts(stage);
  addClip(stage);
  addButton(stage);
  rt::native::DebugLog::write("demo started");
  return "";
}
