/*
 * Reads a library's JSON text into a LibraryFile: its symbols, each a clip, sprite or sound, and a
 * list of faults. parse loads the file and hands the text to parseText, which calls readSound or
 * readClip per symbol; readClip goes through readLayer to readKey. ok is set once the root holds a
 * "symbols" object, and later faults do not clear it, so a caller has to look at both. Clip timing
 * takes two passes: placeKeys settles the start frames, and fillSpans sets the open spans once the
 * clip's length is known.
 */
#include "rt/assets/LibraryFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "KeyReader.h"
#include "rt/io/Files.h"

namespace rt::assets {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Accepts #RGB, #RRGGBB and #RRGGBBAA, and writes rgb and alpha only on success. alpha may be
// null; without alpha digits it becomes 1.
bool parseColor(const std::string& s, std::uint32_t& rgb, double* alpha) {
  if (s.size() < 2 || s[0] != '#') return false;
  std::string h = s.substr(1);
  // With every digit checked here, stoul below cannot throw. The cast is needed because isxdigit
  // is undefined for negative char values.
  if (!std::all_of(h.begin(), h.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return false;
  // Each digit is doubled: "#F80" becomes FF8800.
  if (h.size() == 3) h = {h[0], h[0], h[1], h[1], h[2], h[2]};
  if (h.size() != 6 && h.size() != 8) return false;
  rgb = static_cast<std::uint32_t>(std::stoul(h.substr(0, 6), nullptr, 16));
  if (alpha) *alpha = h.size() == 8 ? std::stoul(h.substr(6), nullptr, 16) / 255.0 : 1.0;
  return true;
}

namespace {

// readClip accepts these except "file" and "length", which belong to sounds.
const std::set<std::string> kSymbolFields = {"kind",   "frames",   "labels", "stops",
                                             "layers", "children", "file",   "length"};
const std::set<std::string> kLayerFields = {"name", "keys", "masks"};

void readSound(const json& j, SymbolDef& s, const std::string& dir, Faults& f) {
  s.kind = SymbolDef::Kind::Sound;
  for (auto& [k, v] : j.items())
    if (k != "kind" && k != "file" && k != "length") f.add(s.name, "unknown field \"" + k + "\"");
  if (!j.contains("file") || !j["file"].is_string()) return f.add(s.name, "sound without \"file\"");
  s.fileRel = j["file"].get<std::string>();
  s.file = (fs::path(dir) / s.fileRel).lexically_normal().string();
  if (j.contains("length")) {
    if (j["length"].is_number() && j["length"].get<double>() >= 0) s.lengthMs = j["length"].get<double>();
    else f.add(s.name, "\"length\" must be a number of ms");
  }
}

// A layer either lists "keys" or is itself one key over the whole clip.
void readLayer(const json& j, LayerDef& l, std::vector<KeyFlags>& flags, const std::string& sym, const std::string& dir,
               Faults& f) {
  if (!j.is_object()) return f.add(sym, "a layer must be an object");
  if (j.contains("name")) {
    if (j["name"].is_string()) l.name = j["name"].get<std::string>();
    else f.add(sym, "layer name must be text");
  }
  std::string where = sym + (l.name.empty() ? "" : ": layer " + l.name);
  if (j.contains("masks")) {
    bool good = j["masks"].is_array();
    if (good)
      for (auto& m : j["masks"]) {
        if (m.is_string()) l.masks.push_back(m.get<std::string>());
        else good = false;
      }
    if (!good) f.add(where, "\"masks\" must be a list of layer names");
  }
  // Keys and flags grow together here. placeKeys and fillSpans index both with the same i, so
  // nothing may push to only one of them.
  auto add = [&](const json& kj, const std::set<std::string>& extra) {
    KeyFlags kf;
    l.keys.push_back(readKey(kj, where, dir, f, extra, kf));
    flags.push_back(kf);
  };
  // The layer's own object is read as the key, so its layer fields must be let through as extra
  // ones.
  if (!j.contains("keys")) return add(j, kLayerFields);
  for (auto& [k, v] : j.items())
    if (!kLayerFields.count(k)) f.add(where, "unknown layer field \"" + k + "\"");
  if (!j["keys"].is_array()) return f.add(where, "\"keys\" must be a list");
  for (auto& kj : j["keys"]) add(kj, {});
}

bool frameNumber(const json& v) {
  return v.is_number_integer() && v.get<std::int64_t>() >= 1 && v.get<std::int64_t>() <= MAX_FRAMES;
}

// A key without "at" follows the previous one; without "span" it runs to the
// next key (the last one to the end of the clip).
int placeKeys(LayerDef& l, const std::vector<KeyFlags>& flags) {
  // last starts at 1, so an empty layer still counts one frame. Keys {}, {span 5}, {} and {at 20}
  // start at 1, 2, 7 and 20, and last is 20. An open span counts as one frame until fillSpans sets
  // it.
  int next = 1, last = 1;
  for (std::size_t i = 0; i < l.keys.size(); ++i) {
    if (!flags[i].at) l.keys[i].at = next;
    next = l.keys[i].at + (flags[i].span ? l.keys[i].span : 1);
    last = std::max(last, next - 1);
  }
  return last;
}

// Needs the start frames from placeKeys and the clip's final length. For keys at 1, 2, 7 and 20 in
// 30 frames, the open key at 7 gets span 13, up to frame 19, and the one at 20 gets 11.
void fillSpans(LayerDef& l, const std::vector<KeyFlags>& flags, int frames) {
  for (std::size_t i = 0; i < l.keys.size(); ++i) {
    if (flags[i].span) continue;
    int end = i + 1 < l.keys.size() ? l.keys[i + 1].at - 1 : frames;
    // A next key that starts at or before this one would give zero or less, so the span is held to
    // at least 1.
    l.keys[i].span = std::max(1, end - l.keys[i].at + 1);
  }
}

void readClip(const json& j, SymbolDef& s, const std::string& dir, Faults& f) {
  s.kind = SymbolDef::Kind::Clip;
  for (auto& [k, v] : j.items())
    if (!kSymbolFields.count(k) || k == "file" || k == "length") f.add(s.name, "unknown field \"" + k + "\"");
  // "children" without "layers" makes a sprite even when "kind" is absent or "clip".
  bool sprite = (j.contains("kind") && j["kind"] == "sprite") || (!j.contains("layers") && j.contains("children"));
  const char* listName = sprite ? "children" : "layers";
  std::vector<std::vector<KeyFlags>> flags;
  int lastFrame = 1;
  if (j.contains(listName)) {
    if (!j[listName].is_array()) f.add(s.name, std::string("\"") + listName + "\" must be a list");
    else
      for (auto& lj : j[listName]) {
        LayerDef l;
        // Added even for a layer that turns out bad, so that flags[i] still matches s.layers[i]
        // when fillSpans runs.
        flags.emplace_back();
        readLayer(lj, l, flags.back(), s.name, dir, f);
        lastFrame = std::max(lastFrame, placeKeys(l, flags.back()));
        s.layers.push_back(std::move(l));
      }
  }
  if (sprite) {
    s.frames = 1;
    if (j.contains("frames")) f.add(s.name, "a sprite has one frame; use a clip");
  } else if (j.contains("frames")) {
    if (frameNumber(j["frames"])) s.frames = j["frames"].get<int>();
    else f.add(s.name, "\"frames\" must be a whole number from 1 to " + std::to_string(MAX_FRAMES));
  } else {
    s.frames = lastFrame;
  }
  // Keys can pass the limit although each at and span is within it: at MAX_FRAMES with span 2 ends
  // one frame too far.
  if (s.frames > MAX_FRAMES) {
    f.add(s.name, "keys run past frame " + std::to_string(MAX_FRAMES));
    s.frames = MAX_FRAMES;
  }
  // Must wait until s.frames is final, because a last key without "span" runs to it.
  for (std::size_t i = 0; i < s.layers.size(); ++i) fillSpans(s.layers[i], flags[i], s.frames);
  if (j.contains("labels")) {
    if (!j["labels"].is_object()) f.add(s.name, "\"labels\" must map names to frames");
    else
      for (auto& [k, v] : j["labels"].items()) {
        if (frameNumber(v)) s.labels.emplace_back(k, v.get<int>());
        else f.add(s.name, "label \"" + k + "\" must give a frame number");
      }
  }
  if (j.contains("stops")) {
    bool good = j["stops"].is_array();
    if (good)
      for (auto& v : j["stops"]) {
        if (frameNumber(v)) s.stops.push_back(v.get<int>());
        else good = false;
      }
    if (!good) f.add(s.name, "\"stops\" must be a list of frames");
  }
}

// Keys given twice in one object (the JSON reader keeps only the last), with
// the keys leading to that object.
struct DuplicateKey {
  // Array levels appear as "[]". A label "run" given twice in symbol "Hero" has the path symbols,
  // Hero, labels and the key "run".
  std::vector<std::string> path;
  std::string key;
};
// Parses the text again with a callback that keeps the open objects and arrays on a stack. The
// innermost level is the object holding the repeated key, so the path stops one level short of it.
std::vector<DuplicateKey> duplicateKeys(const std::string& text) {
  struct Level {
    bool object;
    std::set<std::string> seen;
    std::string key;
  };
  std::vector<Level> stack;
  std::vector<DuplicateKey> out;
  auto cb = [&](int, json::parse_event_t ev, json& parsed) {
    using E = json::parse_event_t;
    if (ev == E::object_start || ev == E::array_start) stack.push_back({ev == E::object_start, {}, {}});
    else if ((ev == E::object_end || ev == E::array_end) && !stack.empty()) stack.pop_back();
    else if (ev == E::key && !stack.empty()) {
      std::string k = parsed.get<std::string>();
      if (!stack.back().seen.insert(k).second) {
        DuplicateKey d{{}, k};
        for (std::size_t i = 0; i + 1 < stack.size(); ++i) d.path.push_back(stack[i].object ? stack[i].key : "[]");
        out.push_back(std::move(d));
      }
      // Kept as the name of the object or array that may open next; the path is built from these
      // names.
      stack.back().key = k;
    }
    return true;
  };
  // parseText comes here only after the same text has parsed once, so an error needs no second
  // report.
  try {
    json parsed = json::parse(text, cb);
    (void)parsed;
  } catch (const json::exception&) {
  }
  return out;
}

// The depth of the path tells what was repeated: 1 is a symbol, 3 ending in "labels" a label. The
// label test must precede the general one, which would match it too. A repeat deep inside a layer
// is reported under its symbol.
void reportDuplicates(const std::string& text, Faults& f) {
  for (const DuplicateKey& d : duplicateKeys(text)) {
    const auto& p = d.path;
    if (p.size() == 1 && p[0] == "symbols") f.add(d.key, "defined twice in this file");
    else if (p.size() == 3 && p[0] == "symbols" && p[2] == "labels") f.add(p[1], "duplicate label \"" + d.key + "\"");
    else if (p.size() >= 2 && p[0] == "symbols") f.add(p[1], "field \"" + d.key + "\" given twice");
    else f.add("", "field \"" + d.key + "\" given twice");
  }
}

}  // namespace

// path is not opened here; it gives lib.dir, the folder that sound and image names are resolved
// against.
LibraryFile LibraryFile::parseText(const std::string& text, const std::string& path) {
  LibraryFile lib;
  lib.path = path;
  lib.dir = fs::path(path).parent_path().string();
  Faults f{lib.faults};
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    lib.faults.push_back(std::string("not valid JSON: ") + e.what());
    return lib;
  }
  if (!root.is_object() || !root.contains("symbols") || !root["symbols"].is_object()) {
    lib.faults.push_back("a library is an object with \"symbols\"");
    return lib;
  }
  lib.ok = true;
  if (root.contains("prefix") && root["prefix"].is_string()) lib.prefix = root["prefix"].get<std::string>();
  else lib.faults.push_back("\"prefix\" missing");
  for (auto& [k, v] : root.items())
    if (k != "prefix" && k != "symbols") lib.faults.push_back("unknown field \"" + k + "\"");
  reportDuplicates(text, f);
  for (auto& [name, sj] : root["symbols"].items()) {
    SymbolDef s;
    s.name = name;
    if (!sj.is_object()) {
      f.add(name, "a symbol must be an object");
      continue;
    }
    if (sj.contains("kind") && !sj["kind"].is_string()) {
      f.add(name, "\"kind\" must be clip, sprite or sound");
      continue;
    }
    std::string kind = sj.contains("kind") ? sj["kind"].get<std::string>() : "";
    // A throw drops only this symbol: faults already noted for it stay, and the remaining symbols
    // are still read.
    try {
      if (kind == "sound") readSound(sj, s, lib.dir, f);
      else if (kind == "clip" || kind == "sprite" || kind.empty()) readClip(sj, s, lib.dir, f);
      else {
        f.add(name, "unknown kind \"" + kind + "\"");
        continue;
      }
    } catch (const json::exception& e) {  // a value of a shape no check above foresaw
      f.add(name, std::string("cannot read: ") + e.what());
      continue;
    }
    lib.symbols.push_back(std::move(s));
  }
  return lib;
}

// A failed read returns without setting ok, with the reason as the fault, which Library::load then
// shows as its error.
LibraryFile LibraryFile::parse(const std::string& path) {
  std::string why;
  auto text = io::readFileSync(path, io::DEFAULT_MAX_BYTES, &why);
  if (!text) {
    LibraryFile lib;
    lib.path = path;
    lib.faults.push_back("cannot read the file: " + why);
    return lib;
  }
  return parseText(*text, path);
}

}  // namespace rt::assets
