/*
 * Turns a symbol definition into a Timeline in one pass over its layers and keys. Each key gets a
 * maker, a closure that creates the display object when called, plus properties already shifted by
 * the content's own offset. The makers hold copies of what they need, so they do not depend on the
 * definition after the build. Symbol names are resolved only when a maker runs, so a symbol may be
 * registered after the clips that place it are built.
 */
#include "TimelineBuilder.h"

#include <cmath>
#include <cstdio>

#include "rt/assets/Library.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/display/TextField.h"

namespace rt::assets {

namespace {

constexpr const char* kEmojiFont = "Noto Color Emoji";

using Maker = std::function<Ref<DisplayObject>()>;

Ref<TextField> makeText(const TextDef& t) {
  auto tf = make<TextField>();
  tf->setDefaultTextFormat(t.format);
  tf->setWordWrap(t.wrap);
  tf->setMultiline(t.multiline);
  tf->setBoxSize(t.w, t.h);
  tf->setText(t.text);
  return tf;
}

Ref<TextField> makeEmoji(const EmojiDef& e) {
  auto tf = make<TextField>();
  TextFormat f;
  f.font = kEmojiFont;
  f.size = e.size;
  tf->setDefaultTextFormat(f);
  tf->setSelectable(false);
  tf->setMouseEnabled(true);
  tf->setAutoSize(TextFieldAutoSize::Left);
  tf->setText(e.text);
  return tf;
}

// How a content is made and where its own origin sits against the key's point.
struct Made {
  // Library name for symbols, otherwise a layer.key tag; keys that carry on the same content share
  // it.
  std::string id;
  Maker make;
  double dx = 0, dy = 0;  // offset in the child's unscaled space
};

Made contentMaker(const KeyContent& c, const std::string& id) {
  using K = KeyContent::Kind;
  Made m;
  m.id = id;
  switch (c.kind) {
    // Reached when a layer's first key is empty: an empty shape stands in, so the key still has a
    // maker.
    case K::None: m.make = [] { return Ref<DisplayObject>(make<Shape>()); }; break;
    case K::Symbol: {
      std::string name = c.symbol;
      m.id = name;
      m.make = [name]() -> Ref<DisplayObject> {
        if (Ref<DisplayObject> o = Library::create(name)) return o;
        // A registered class that yields no object is not reported, but still gets the empty clip.
        if (!Library::hasClass(name))
          std::fprintf(stderr, "library: unknown symbol \"%s\" placed in a clip\n", name.c_str());
        auto empty = make<MovieClip>();
        empty->setSymbolName(name);
        return empty;
      };
      break;
    }
    case K::Shape: {
      auto items = std::make_shared<const std::vector<ShapeItem>>(c.shape);
      m.make = [items] {
        auto s = make<Shape>();
        for (const ShapeItem& it : *items) drawShapeItem(s->graphics(), it);
        return Ref<DisplayObject>(s);
      };
      break;
    }
    case K::Text: {
      TextDef t = c.text;
      m.dx = t.x, m.dy = t.y;
      m.make = [t] { return Ref<DisplayObject>(makeText(t)); };
      break;
    }
    case K::Emoji: {
      EmojiDef e = c.emoji;
      // Centred on the key's point: measured once for every instance.
      Ref<TextField> probe = makeEmoji(e);
      // A 40 by 30 box gives -20, -15.
      m.dx = -probe->boxWidth() / 2, m.dy = -probe->boxHeight() / 2;
      m.make = [e] { return Ref<DisplayObject>(makeEmoji(e)); };
      break;
    }
    case K::Image: {
      // Instances share the pixels while any is alive; nothing is kept after that.
      struct Cache {
        std::string path;
        Weak<BitmapData> data;
      };
      auto cache = std::make_shared<Cache>(Cache{c.image, {}});
      m.make = [cache] {
        Ref<BitmapData> data = cache->data.lock();
        if (!data) {
          data = BitmapData::fromPngFile(cache->path);
          if (!data) std::fprintf(stderr, "library: cannot read image %s\n", cache->path.c_str());
          // A failed read leaves this empty, so the next instance tries the file again.
          cache->data = data.get();
        }
        return Ref<DisplayObject>(make<Bitmap>(data));
      };
      break;
    }
  }
  return m;
}

// The key's point plus the content's offset turned by the key's scale and rotation.
KeyProps placed(KeyProps p, double dx, double dy) {
  if (dx == 0 && dy == 0) return p;
  // Scale first, then rotation: offset 10, 0 with scaleX 2 and rotation 90 moves the point by 0,
  // 20.
  double r = p.rotation * M_PI / 180, c = std::cos(r), s = std::sin(r);
  double sx = dx * p.scaleX, sy = dy * p.scaleY;
  p.x += c * sx - s * sy;
  p.y += s * sx + c * sy;
  return p;
}

}  // namespace

std::shared_ptr<const Timeline> TimelineBuilder::build(const SymbolDef& def) {
  auto tl = std::make_shared<Timeline>();
  tl->totalFrames = std::max(1, def.frames);
  for (auto& [name, frame] : def.labels) tl->labels.emplace_back(frame, name);
  // Stable, so labels on one frame keep the order of def.labels.
  std::stable_sort(tl->labels.begin(), tl->labels.end(), [](auto& a, auto& b) { return a.first < b.first; });
  tl->stops = def.stops;
  for (std::size_t li = 0; li < def.layers.size(); ++li) {
    const LayerDef& ld = def.layers[li];
    TimelineLayer layer;
    layer.name = ld.name;
    layer.masks = ld.masks;
    // Starts empty for each layer, so content never carries over from another layer.
    Made current;
    for (std::size_t ki = 0; ki < ld.keys.size(); ++ki) {
      const KeyDef& kd = ld.keys[ki];
      // A key without content carries on the previous key's (so a tween can run into it).
      if (kd.content.kind != KeyContent::Kind::None || !current.make) {
        // The dot keeps layer 1 key 12 apart from layer 11 key 2.
        std::string id = "#";
        id += std::to_string(li);
        id += '.';
        id += std::to_string(ki);
        current = contentMaker(kd.content, id);
      }
      TimelineKey key;
      key.at = kd.at;
      key.span = std::max(1, kd.span);
      key.symbol = current.id;
      key.make = current.make;
      // Carried-on content keeps its offset, but it is turned by this key's own scale and
      // rotation.
      key.props = placed(kd.props, current.dx, current.dy);
      key.tween = kd.tween;
      layer.keys.push_back(std::move(key));
    }
    // Sorted only now: carrying on and the ids follow the order of definition, not of frames.
    std::stable_sort(layer.keys.begin(), layer.keys.end(), [](auto& a, auto& b) { return a.at < b.at; });
    tl->layers.push_back(std::move(layer));
  }
  return tl;
}

}  // namespace rt::assets
