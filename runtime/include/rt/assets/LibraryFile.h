#pragma once
// One parsed library file: its symbols as plain data, before any display
// object exists. The loader builds timelines from it; libcheck validates it.
#include <string>
#include <utility>
#include <vector>

#include "rt/display/Graphics.h"
#include "rt/display/TextFormat.h"
#include "rt/display/Timeline.h"

namespace rt::assets {

// Frame numbers and counts a library may use (about seven minutes at 24 fps),
// and how many instances one symbol may expand to, its children's included.
constexpr int MAX_FRAMES = 10000;
constexpr long MAX_INSTANCES = 100000;

struct ShapeItem {
  enum class Kind { Rect, RoundRect, Ellipse, Circle, Polygon, Path, Line } kind = Kind::Rect;
  std::vector<double> v;  // numbers of the primitive
  std::string path;       // SVG path data
  Fill fill;              // gradient geometry filled in from the item's bounds when not given
  Stroke stroke;
};

struct TextDef {
  double x = 0, y = 0, w = 100, h = 30;
  TextFormat format;
  bool wrap = false, multiline = false;
  std::string text;
};

struct EmojiDef {
  std::string text;
  double size = 64;
};

// What one key shows: a symbol by name or inline content.
struct KeyContent {
  enum class Kind { None, Symbol, Shape, Text, Emoji, Image } kind = Kind::None;
  std::string symbol;            // Kind::Symbol
  std::vector<ShapeItem> shape;  // Kind::Shape
  TextDef text;                  // Kind::Text
  EmojiDef emoji;                // Kind::Emoji
  std::string image;             // Kind::Image: absolute path
  std::string imageRel;          // as written in the file
};

struct KeyDef {
  int at = 1, span = 1;
  KeyContent content;  // Kind::None: carries on the previous key's content
  KeyProps props;
  bool tween = false;
};

struct LayerDef {
  std::string name;
  std::vector<KeyDef> keys;
  std::vector<std::string> masks;
};

struct SymbolDef {
  enum class Kind { Clip, Sound } kind = Kind::Clip;
  std::string name;
  int frames = 1;
  std::vector<std::pair<std::string, int>> labels;  // as written, duplicates kept
  std::vector<int> stops;
  std::vector<LayerDef> layers;  // bottom to top
  // Sounds.
  std::string file;      // absolute path
  std::string fileRel;   // as written
  double lengthMs = -1;  // declared; -1 when absent
};

struct LibraryFile {
  std::string path;  // the file as given
  std::string dir;   // folder that relative files resolve against
  std::string prefix;
  std::vector<SymbolDef> symbols;  // in file order
  // Faults met while reading, "symbol: message" (or just "message" for the file).
  std::vector<std::string> faults;
  // False when the file could not be read as a library at all.
  bool ok = false;

  static LibraryFile parse(const std::string& path);
  static LibraryFile parseText(const std::string& text, const std::string& path);
};

// Draws the primitive's outline into g in the present fill and line style.
void drawShapePath(Graphics& g, const ShapeItem& item);
// Sets the item's fill and stroke, draws it, ends the fill.
void drawShapeItem(Graphics& g, const ShapeItem& item);

// "#RRGGBB" / "#RGB" / "#RRGGBBAA" to 0xRRGGBB (and alpha 0..1 when given).
bool parseColor(const std::string& s, std::uint32_t& rgb, double* alpha = nullptr);

}  // namespace rt::assets
