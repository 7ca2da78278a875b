/*
 * Turns the JSON of one key into a KeyDef, checking field names and types on the way. readKey is
 * the way in: it hands shapes to readItem, text fields to readText and filters to readFilters,
 * which rest on small readers that fall back to a default when a field is absent or wrong. Bad
 * input goes as a message into the shared Faults list and reading carries on, so one pass can
 * report several mistakes. Type checks come before conversions, because the JSON library throws
 * when a value is converted to the wrong type.
 */
#include "KeyReader.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "rt/display/BitmapData.h"

namespace rt::assets {

using json = nlohmann::ordered_json;

namespace {

// What is wrong with a key's picture file, as far as its size goes: a special
// file, or more pixels than a picture may have. "" when nothing is.
std::string imageProblem(const std::string& path) {
  std::error_code ec;
  auto st = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(st)) return "";  // a missing file is reported on its own
  // Tested before the file is opened, since opening a named pipe, for one, could block until
  // something writes to it.
  if (!std::filesystem::is_regular_file(st)) return "is not a regular file";
  std::vector<std::uint8_t> head(24);
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
  // A file shorter than 24 bytes keeps only what was read, so pngSize sees the true length and not
  // zero padding.
  head.resize(std::size_t(in.gcount()));
  std::uint32_t w = 0, h = 0;
  if (!BitmapData::pngSize(head, w, h)) return "";
  // The limit holds for width and height separately, not for their product.
  if (w <= std::uint32_t(BitmapData::MAX_PNG_SIDE) && h <= std::uint32_t(BitmapData::MAX_PNG_SIDE)) return "";
  return "is " + std::to_string(w) + "x" + std::to_string(h) + " pixels, more than " +
         std::to_string(BitmapData::MAX_PNG_SIDE) + " a side";
}

// "size" stands here for emoji keys; readKey reports it on a key without "emoji".
const std::set<std::string> kKeyFields = {"at",       "span",  "symbol",  "shape",   "text",   "emoji",
                                          "size",     "image", "x",       "y",       "scaleX", "scaleY",
                                          "rotation", "alpha", "visible", "filters", "tween"};
const std::set<std::string> kItemKinds = {"rect", "roundRect", "ellipse", "circle", "polygon", "path", "line"};
const std::set<std::string> kItemStyle = {"fill", "fillAlpha", "stroke", "strokeWidth", "strokeAlpha"};
const std::set<std::string> kTextFields = {"box",  "size",      "color", "align", "bold",    "italic",
                                           "wrap", "multiline", "text",  "font",  "leading", "letterSpacing"};

// Appends to out without clearing it, and leaves there what came before a bad entry: [1, 2, "a"]
// returns false with 1 and 2 added. A caller that reuses a vector must clear it between calls.
bool numbers(const json& j, std::vector<double>& out) {
  if (!j.is_array()) return false;
  for (auto& v : j) {
    if (!v.is_number()) return false;
    out.push_back(v.get<double>());
  }
  return true;
}

// An absent field gives def silently, one of the wrong type gives def and a fault. contains must
// come first, because operator[] on a const object requires the key to exist.
double num(const json& j, const char* k, double def, const std::string& where, Faults& f) {
  if (!j.contains(k)) return def;
  if (j[k].is_number()) return j[k].get<double>();
  f.add(where, std::string("\"") + k + "\" must be a number");
  return def;
}

bool flag(const json& j, const char* k, bool def, const std::string& where, Faults& f) {
  if (!j.contains(k)) return def;
  if (j[k].is_boolean()) return j[k].get<bool>();
  f.add(where, std::string("\"") + k + "\" must be true or false");
  return def;
}

// alpha, when given, is written only if parseColor accepts the string; an absent or bad colour
// leaves it as the caller set it.
std::uint32_t color(const json& j, const char* k, std::uint32_t def, const std::string& where, Faults& f,
                    double* alpha = nullptr) {
  if (!j.contains(k)) return def;
  std::uint32_t c;
  if (j[k].is_string() && parseColor(j[k].get<std::string>(), c, alpha)) return c;
  f.add(where, std::string("\"") + k + "\" must be a colour \"#RRGGBB\"");
  return def;
}

// Gradient stops: [offset, "#RRGGBB", alpha?] or bare colours spread evenly.
bool readStops(const json& j, std::vector<GradientStop>& out) {
  // Refusing fewer than two entries also keeps the division by size() - 1 below from being a
  // division by zero.
  if (!j.is_array() || j.size() < 2) return false;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const json& s = j[i];
    // With three entries the default offsets are 0, 0.5 and 1; an entry of the [offset, colour]
    // form replaces its own.
    GradientStop g{double(i) / double(j.size() - 1), 0, 1};
    if (s.is_string()) {
      if (!parseColor(s.get<std::string>(), g.color, &g.alpha)) return false;
    } else if (s.is_array() && s.size() >= 2 && s[0].is_number() && s[1].is_string()) {
      g.offset = s[0].get<double>();
      if (!parseColor(s[1].get<std::string>(), g.color, &g.alpha)) return false;
      // A third value wins over alpha digits in the colour: [0, "#FF000080", 1] ends with alpha 1,
      // where the digits alone give 128/255.
      if (s.size() > 2) {
        if (!s[2].is_number()) return false;
        g.alpha = s[2].get<double>();
      }
    } else {
      return false;
    }
    out.push_back(g);
  }
  return true;
}

// Gradient geometry defaults to the item's bounds: top to bottom, or centred.
void readFill(const json& j, ShapeItem& it, const std::string& where, Faults& f) {
  if (!j.contains("fill")) return;
  const json& fj = j["fill"];
  Fill& fill = it.fill;
  if (fj.is_string()) {
    fill.kind = Fill::Kind::Solid;
    fill.color = color(j, "fill", 0, where, f, &fill.alpha);
  } else if (fj.is_object() && (fj.contains("linear") || fj.contains("radial"))) {
    // When both names are present, linear is taken and radial is left unread.
    bool linear = fj.contains("linear");
    fill.kind = linear ? Fill::Kind::Linear : Fill::Kind::Radial;
    if (!readStops(fj[linear ? "linear" : "radial"], fill.stops))
      f.add(where, "gradient stops must be [offset, \"#RRGGBB\", alpha?] or colours (two at least)");
    // Drawing the outline into a scratch Graphics yields the bounds for the defaults below, so the
    // item's kind and its numbers or path must be set before readFill runs.
    Graphics g;
    g.beginFill(0);
    drawShapePath(g, it);
    Rectangle b = g.bounds(false);
    std::vector<double> p;
    if (linear) {
      fill.p0 = {b.x, b.y};
      fill.p1 = {b.x, b.bottom()};
      if (fj.contains("from") && numbers(fj["from"], p) && p.size() == 2) fill.p0 = {p[0], p[1]};
      // numbers appends, so values left from "from" would spoil the count test for "to".
      p.clear();
      if (fj.contains("to") && numbers(fj["to"], p) && p.size() == 2) fill.p1 = {p[0], p[1]};
    } else {
      // For a radial fill p0 is the centre and p1.x the radius. Bounds of 100 by 40 at 0,0 give
      // centre 50,20 and radius 50, half of the longer side.
      fill.p0 = {b.x + b.width / 2, b.y + b.height / 2};
      fill.p1 = {std::max(b.width, b.height) / 2, 0};
      if (fj.contains("center") && numbers(fj["center"], p) && p.size() == 2) fill.p0 = {p[0], p[1]};
      if (fj.contains("radius") && fj["radius"].is_number()) fill.p1 = {fj["radius"].get<double>(), 0};
    }
  } else {
    f.add(where, "\"fill\" must be \"#RRGGBB\" or {\"linear\"|\"radial\": stops}");
  }
  // Read last, so that fillAlpha replaces an alpha taken from the colour's digits.
  if (j.contains("fillAlpha")) fill.alpha = num(j, "fillAlpha", 1, where, f);
}

// Finds the primitive first, then reads its geometry, then fill and stroke. Bad geometry returns
// early and drops the item; unknown fields and bad styles are reported but the item is still
// added.
void readItem(const json& j, std::vector<ShapeItem>& out, const std::string& where, Faults& f) {
  if (!j.is_object()) return f.add(where, "a shape item must be an object");
  ShapeItem it;
  std::string kind;
  for (auto& [k, v] : j.items()) {
    if (kItemKinds.count(k)) {
      if (!kind.empty()) f.add(where, "a shape item draws one primitive (\"" + kind + "\" and \"" + k + "\")");
      // With two primitives the later one in the file is used, as ordered_json iterates in written
      // order.
      kind = k;
    } else if (!kItemStyle.count(k)) {
      f.add(where, "unknown shape field \"" + k + "\"");
    }
  }
  if (kind.empty())
    return f.add(where, "a shape item needs one of rect, roundRect, ellipse, circle, polygon, path, line");
  using K = ShapeItem::Kind;
  // Each kind with the count of numbers it takes. -1 marks the polygon, whose count is open but
  // must be even and at least 6, for three points. "path" is handled apart because its value is a
  // string.
  static const std::pair<const char*, std::pair<K, int>> kinds[] = {
      {"rect", {K::Rect, 4}},     {"roundRect", {K::RoundRect, 5}}, {"ellipse", {K::Ellipse, 4}},
      {"circle", {K::Circle, 3}}, {"polygon", {K::Polygon, -1}},    {"line", {K::Line, 4}}};
  if (kind == "path") {
    it.kind = K::Path;
    if (!j["path"].is_string()) return f.add(where, "\"path\" must be SVG path data");
    it.path = j["path"].get<std::string>();
    // A trial drawing into a Graphics that is then thrown away, so that bad path data is reported
    // here, with its place in the library.
    Graphics g;
    g.beginFill(0);
    if (!g.drawSvgPath(it.path)) return f.add(where, "bad SVG path data \"" + it.path + "\"");
  } else {
    for (auto& [name, kc] : kinds) {
      if (kind != name) continue;
      it.kind = kc.first;
      bool good = numbers(j[kind], it.v);
      if (kc.second > 0) good = good && int(it.v.size()) == kc.second;
      else good = good && it.v.size() >= 6 && it.v.size() % 2 == 0;
      if (!good)
        return f.add(where, "\"" + kind + "\" needs " +
                                (kc.second > 0 ? std::to_string(kc.second) + " numbers" : "x,y pairs (3 at least)"));
    }
  }
  readFill(j, it, where, f);
  if (j.contains("stroke")) {
    it.stroke.color = color(j, "stroke", 0, where, f, &it.stroke.alpha);
    it.stroke.width = num(j, "strokeWidth", 1, where, f);
    // The alpha from the colour's digits is the default here, so the colour must be read first:
    // "#FF000080" keeps about 0.5 unless strokeAlpha is given.
    it.stroke.alpha = num(j, "strokeAlpha", it.stroke.alpha, where, f);
  } else if (j.contains("strokeWidth")) {
    f.add(where, "\"strokeWidth\" without \"stroke\"");
  }
  // A stroke of width 0 counts as no stroke. The item is reported but still added.
  if (it.fill.kind == Fill::Kind::None && it.stroke.width <= 0)
    f.add(where, "a shape item with neither fill nor stroke draws nothing");
  out.push_back(std::move(it));
}

// Starts from a default TextDef and overwrites it with the valid fields, so a fault in one leaves
// the others usable. "box" is the one field whose absence is a fault.
TextDef readText(const json& j, const std::string& where, Faults& f) {
  TextDef t;
  if (!j.is_object()) {
    f.add(where, "\"text\" must be an object with box, size, color, ... and text");
    return t;
  }
  for (auto& [k, v] : j.items())
    if (!kTextFields.count(k)) f.add(where, "unknown text field \"" + k + "\"");
  std::vector<double> box;
  if (j.contains("box")) {
    if (numbers(j["box"], box) && box.size() == 4) t.x = box[0], t.y = box[1], t.w = box[2], t.h = box[3];
    else f.add(where, "\"box\" needs 4 numbers x, y, w, h");
  } else {
    f.add(where, "a text field needs a \"box\"");
  }
  t.format.size = num(j, "size", t.format.size, where, f);
  t.format.color = color(j, "color", t.format.color, where, f);
  t.format.bold = flag(j, "bold", false, where, f);
  t.format.italic = flag(j, "italic", false, where, f);
  t.format.leading = num(j, "leading", 0, where, f);
  t.format.letterSpacing = num(j, "letterSpacing", 0, where, f);
  if (j.contains("font")) {
    if (j["font"].is_string()) t.format.font = j["font"].get<std::string>();
    else f.add(where, "\"font\" must be a font family name");
  }
  if (j.contains("align")) {
    std::string a = j["align"].is_string() ? j["align"].get<std::string>() : "";
    if (a == "left") t.format.align = TextAlign::Left;
    else if (a == "center") t.format.align = TextAlign::Center;
    else if (a == "right") t.format.align = TextAlign::Right;
    else if (a == "justify") t.format.align = TextAlign::Justify;
    else f.add(where, "\"align\" must be left, center, right or justify");
  }
  t.wrap = flag(j, "wrap", false, where, f);
  t.multiline = flag(j, "multiline", false, where, f);
  if (j.contains("text")) {
    if (j["text"].is_string()) t.text = j["text"].get<std::string>();
    else f.add(where, "\"text\" must be text");
  }
  return t;
}

// Filters keep their listed order. An entry of neither form is reported and skipped, and the rest
// are still read.
std::vector<Filter> readFilters(const json& j, const std::string& where, Faults& f) {
  std::vector<Filter> out;
  if (!j.is_array()) {
    f.add(where, "\"filters\" must be a list");
    return out;
  }
  for (auto& fj : j) {
    if (fj.is_object() && fj.contains("glow") && fj["glow"].is_object()) {
      const json& g = fj["glow"];
      GlowFilter gf;
      gf.color = color(g, "color", gf.color, where, f);
      gf.alpha = num(g, "alpha", gf.alpha, where, f);
      // "blur" sets both axes, then blurX and blurY may each override one: {"blur": 8, "blurY": 2}
      // gives 8 and 2. This line must stay ahead of the next two.
      gf.blurX = gf.blurY = num(g, "blur", gf.blurX, where, f);
      gf.blurX = num(g, "blurX", gf.blurX, where, f);
      gf.blurY = num(g, "blurY", gf.blurY, where, f);
      gf.strength = num(g, "strength", gf.strength, where, f);
      gf.inner = flag(g, "inner", false, where, f);
      gf.knockout = flag(g, "knockout", false, where, f);
      out.push_back(Filter::makeGlow(gf));
    } else if (fj.is_object() && fj.contains("colorMatrix")) {
      std::vector<double> m;
      ColorMatrixFilter cm;
      // A list of the wrong length or type is reported, and the filter is added with the matrix a
      // ColorMatrixFilter starts with.
      if (numbers(fj["colorMatrix"], m) && m.size() == 20) std::copy(m.begin(), m.end(), cm.matrix.begin());
      else f.add(where, "\"colorMatrix\" needs 20 numbers");
      out.push_back(Filter::makeColorMatrix(cm));
    } else {
      f.add(where, "a filter is {\"glow\": {...}} or {\"colorMatrix\": [20 numbers]}");
    }
  }
  return out;
}

}  // namespace

// Returns a KeyDef even when faults were found, so a caller learns of them only through f. flags
// tells placeKeys and fillSpans which of at and span they must work out; it stays untouched when j
// is not an object, so pass a fresh one.
KeyDef readKey(const json& j, const std::string& where, const std::string& dir, Faults& f,
               const std::set<std::string>& extra, KeyFlags& flags) {
  KeyDef k;
  if (!j.is_object()) {
    f.add(where, "a key must be an object");
    return k;
  }
  for (auto& [name, v] : j.items())
    if (!kKeyFields.count(name) && !extra.count(name)) f.add(where, "unknown key field \"" + name + "\"");
  flags.at = j.contains("at");
  flags.span = j.contains("span");
  auto frames = [](const json& v) {
    // The range is tested on 64 bits before get<int>, since 4294967297 would otherwise narrow to 1
    // and pass. A float such as 2.0 is refused too.
    return v.is_number_integer() && v.get<std::int64_t>() >= 1 && v.get<std::int64_t>() <= MAX_FRAMES;
  };
  if (flags.at) {
    // A bad value clears its flag, so the start frame is later worked out as if "at" were absent;
    // "span" below does the same.
    if (frames(j["at"])) k.at = j["at"].get<int>();
    else f.add(where, "\"at\" must be a frame number from 1 to " + std::to_string(MAX_FRAMES)), flags.at = false;
  }
  if (flags.span) {
    if (frames(j["span"])) k.span = j["span"].get<int>();
    else f.add(where, "\"span\" must be 1 to " + std::to_string(MAX_FRAMES) + " frames"), flags.span = false;
  }
  using C = KeyContent::Kind;
  // Counts the contents to report a key with more than one. The kind is overwritten in the order
  // tested below, so with both "symbol" and "text" the key becomes a text key.
  int contents = 0;
  KeyContent& c = k.content;
  if (j.contains("symbol")) {
    ++contents, c.kind = C::Symbol;
    if (j["symbol"].is_string()) c.symbol = j["symbol"].get<std::string>();
    else f.add(where, "\"symbol\" must be a symbol name");
  }
  if (j.contains("shape")) {
    ++contents, c.kind = C::Shape;
    const json& s = j["shape"];
    if (s.is_array())
      for (auto& it : s) readItem(it, c.shape, where, f);
    else readItem(s, c.shape, where, f);
  }
  if (j.contains("text")) {
    ++contents, c.kind = C::Text;
    c.text = readText(j["text"], where, f);
  }
  if (j.contains("emoji")) {
    ++contents, c.kind = C::Emoji;
    const json& e = j["emoji"];
    if (e.is_string()) c.emoji.text = e.get<std::string>();
    else f.add(where, "\"emoji\" must be text");
    // The size is a field of the key itself, beside "emoji".
    c.emoji.size = num(j, "size", c.emoji.size, where, f);
  } else if (j.contains("size")) {
    f.add(where, "\"size\" belongs to an emoji key");
  }
  if (j.contains("image")) {
    ++contents, c.kind = C::Image;
    if (j["image"].is_string()) {
      c.imageRel = j["image"].get<std::string>();
      // Resolved against the library's folder: dir "lib" with "../img/a.png" becomes "img/a.png".
      // imageRel keeps the name as written, for messages.
      c.image = (std::filesystem::path(dir) / c.imageRel).lexically_normal().string();
      if (std::string why = imageProblem(c.image); !why.empty()) {
        f.add(where, "image \"" + c.imageRel + "\" " + why);
        // Back to None, so the key shows nothing. A missing file does not come here and keeps the
        // kind Image.
        c.kind = C::None;
      }
    } else {
      f.add(where, "\"image\" must be a PNG file name");
    }
  }
  if (contents > 1) f.add(where, "a key shows one thing (symbol, shape, text, emoji or image)");
  KeyProps& p = k.props;
  p.x = num(j, "x", 0, where, f);
  p.y = num(j, "y", 0, where, f);
  p.scaleX = num(j, "scaleX", 1, where, f);
  p.scaleY = num(j, "scaleY", 1, where, f);
  p.rotation = num(j, "rotation", 0, where, f);
  p.alpha = num(j, "alpha", 1, where, f);
  p.visible = flag(j, "visible", true, where, f);
  if (j.contains("filters")) p.filters = readFilters(j["filters"], where, f);
  k.tween = flag(j, "tween", false, where, f);
  return k;
}

}  // namespace rt::assets
