/*
 * Gathers parsed libraries into one set of symbols and reports what is inconsistent in them, as a
 * list of faults rather than a stop at the first. add() fills libs_ and index_, requireNames()
 * fills names_, and run() then reads all three without changing them. Libraries and names files
 * must therefore be handed over before run(), and the order of add() decides which definition of a
 * repeated name is the one looked up. run() goes symbol by symbol first, then makes the checks
 * that need the whole set: cycles, numbering and requested names.
 */
#include "Checker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "rt/audio/AudioLength.h"

namespace libcheck {

using rt::assets::KeyContent;
using rt::assets::LayerDef;
using rt::assets::LibraryFile;
using rt::assets::SymbolDef;

std::string Fault::line() const {
  std::string s = file + ": ";
  if (!symbol.empty()) s += symbol + ": ";
  return s + message;
}

namespace {

// The error_code form does not throw on a missing or unreachable path; the answer is then false,
// as it is for a folder.
bool fileExists(const std::string& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// A file that cannot be opened or is shorter than eight bytes leaves the stream failed, so the
// signature is compared only after a full read.
bool isPng(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  return in && !std::memcmp(sig, "\x89PNG\r\n\x1a\n", 8);
}

std::string lower(std::string s) {
  // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
  // hence the cast.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Splits each name into a stem and its trailing number, then walks each stem from its lowest to
// its highest number. {"a1", "a5"} gives a2, a3 and a4, each with next "a5". A run need not start
// at 1, and a single number has no holes. Numbers compare by value, so "a01" and "a1" fill the
// same place.
std::vector<Gap> numberingGaps(const std::vector<std::string>& names) {
  std::map<std::string, std::map<long, std::string>> stems;
  for (const std::string& n : names) {
    std::size_t d = n.size();
    while (d > 0 && std::isdigit(static_cast<unsigned char>(n[d - 1]))) --d;
    // Left out are names with no trailing digits, names of digits only, and numbers longer than
    // six digits. The last limit keeps stol in range and bounds the counting loop below.
    if (d == 0 || d == n.size() || n.size() - d > 6) continue;
    stems[n.substr(0, d)].emplace(std::stol(n.substr(d)), n);
  }
  std::vector<Gap> gaps;
  for (auto& [stem, nums] : stems)
    for (long i = nums.begin()->first + 1; i < nums.rbegin()->first; ++i)
      if (!nums.count(i)) gaps.push_back({stem + std::to_string(i), nums.upper_bound(i)->second});
  return gaps;
}

void Checker::add(LibraryFile lib) {
  std::size_t li = libs_.size();
  // emplace keeps the first definition of a name, and run() reports later ones from other files.
  // The index holds positions because pointers would go stale when libs_ grows, and it is filled
  // before lib is moved away.
  for (std::size_t si = 0; si < lib.symbols.size(); ++si) index_.emplace(lib.symbols[si].name, std::make_pair(li, si));
  libs_.push_back(std::move(lib));
}

void Checker::requireNames(const std::string& namesFile) {
  std::ifstream in(namesFile);
  std::vector<std::string> names;
  std::string line;
  if (!in) names.push_back("\x01");  // marks an unreadable file
  while (std::getline(in, line)) {
    auto b = line.find_first_not_of(" \t\r");
    auto e = line.find_last_not_of(" \t\r");
    // The blank test comes first since line[b] needs a valid position. A # counts as a comment
    // only at the start of the trimmed line; later in a line it is part of the name.
    if (b == std::string::npos || line[b] == '#') continue;
    names.push_back(line.substr(b, e - b + 1));
  }
  names_.emplace_back(namesFile, std::move(names));
}

// The pointer leads into libs_, so it must not be kept across a later add().
const SymbolDef* Checker::find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &libs_[it->second.first].symbols[it->second.second];
}

std::vector<Fault> Checker::run() const {
  std::vector<Fault> out;
  std::map<std::string, std::string> firstFile;
  for (const LibraryFile& lib : libs_) {
    for (const std::string& f : lib.faults) {
      // Parser faults read "symbol: message" or just "message".
      auto colon = f.find(": ");
      // The text before the first ": " is taken as a symbol only if the library parsed and has a
      // symbol of exactly that name. Otherwise the colon may belong to the message, and the whole
      // text stays together.
      bool sym = colon != std::string::npos && lib.ok &&
                 std::any_of(lib.symbols.begin(), lib.symbols.end(),
                             [&](const SymbolDef& s) { return f.compare(0, colon, s.name) == 0; });
      if (sym) out.push_back({lib.path, f.substr(0, colon), f.substr(colon + 2)});
      else out.push_back({lib.path, "", f});
    }
    for (const SymbolDef& s : lib.symbols) {
      auto [it, fresh] = firstFile.emplace(s.name, lib.path);
      // Paths are compared, so this speaks only of definitions in different files. With three such
      // files, the second and the third both point to the first.
      if (!fresh && it->second != lib.path) out.push_back({lib.path, s.name, "also defined in " + it->second});
      if (s.kind == SymbolDef::Kind::Clip) checkClip(lib, s, out);
      else checkSound(lib, s, out);
    }
  }
  checkCycles(out);
  checkNumberedSymbols(out);
  for (auto& [file, names] : names_) {
    if (names.size() == 1 && names[0] == "\x01") {
      out.push_back({file, "", "cannot read the names file"});
      continue;
    }
    for (const std::string& n : names)
      if (!find(n)) out.push_back({file, n, "no such symbol in any library"});
  }
  return out;
}

void Checker::checkClip(const LibraryFile& lib, const SymbolDef& s, std::vector<Fault>& out) const {
  auto fault = [&](const std::string& m) { out.push_back({lib.path, s.name, m}); };
  std::map<int, std::string> labelAt;
  for (auto& [name, frame] : s.labels) {
    if (frame < 1 || frame > s.frames)
      fault("label \"" + name + "\" on frame " + std::to_string(frame) + " is outside frames 1.." +
            std::to_string(s.frames));
    // The first label keeps the frame, so a third one there is reported against the first, not the
    // second.
    auto [it, fresh] = labelAt.emplace(frame, name);
    if (!fresh)
      fault("labels \"" + it->second + "\" and \"" + name + "\" are on the same frame " + std::to_string(frame));
  }
  for (int f : s.stops)
    if (f < 1 || f > s.frames)
      fault("stop on frame " + std::to_string(f) + " is outside frames 1.." + std::to_string(s.frames));
  std::vector<std::string> layerNames;
  for (const LayerDef& l : s.layers) {
    std::string where = l.name.empty() ? "layer" : "layer " + l.name;
    if (!l.name.empty()) layerNames.push_back(l.name);
    std::vector<const rt::assets::KeyDef*> keys;
    for (auto& k : l.keys) keys.push_back(&k);
    // The checks below look at the key before and at the last key, which needs order by frame.
    // Sorting pointers leaves the library untouched, and keys on the same frame stay in file
    // order.
    std::stable_sort(keys.begin(), keys.end(), [](auto* a, auto* b) { return a->at < b->at; });
    bool shown = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const auto& k = *keys[i];
      std::string at = "key at " + std::to_string(k.at);
      // The last frame is inclusive: a key at 2 with span 3 covers 2..4 and so leaves a clip of 3
      // frames.
      int last = k.at + k.span - 1;
      if (k.span < 1) fault(where + ": " + at + " has span " + std::to_string(k.span));
      if (k.at < 1 || last > s.frames)
        fault(where + ": " + at + " (frames " + std::to_string(k.at) + ".." + std::to_string(last) +
              ") is outside frames 1.." + std::to_string(s.frames));
      // A key at 1 with span 2 ends on frame 2, so a next key at 2 overlaps and one at 3 does not.
      if (i > 0 && k.at <= keys[i - 1]->at + keys[i - 1]->span - 1)
        fault(where + ": keys at " + std::to_string(keys[i - 1]->at) + " and " + std::to_string(k.at) + " overlap");
      if (k.tween && i + 1 == keys.size()) fault(where + ": " + at + " tweens but no key follows");
      const KeyContent& c = k.content;
      // An empty key is fine once an earlier key of the layer has shown something, as it then
      // blanks the layer. The flag must be updated after this test, not before.
      if (c.kind == KeyContent::Kind::None && !shown) fault(where + ": " + at + " shows nothing");
      shown = shown || c.kind != KeyContent::Kind::None;
      if (c.kind == KeyContent::Kind::Symbol) {
        const SymbolDef* ref = find(c.symbol);
        if (!ref) fault(where + ": unknown symbol \"" + c.symbol + "\"");
        else if (ref->kind == SymbolDef::Kind::Sound)
          fault(where + ": \"" + c.symbol + "\" is a sound, not a display symbol");
      } else if (c.kind == KeyContent::Kind::Image) {
        if (!fileExists(c.image)) fault(where + ": missing image file " + c.imageRel);
        else if (!isPng(c.image)) fault(where + ": image " + c.imageRel + " is not a PNG file");
      } else if (c.kind == KeyContent::Kind::Emoji && c.emoji.text.empty()) {
        fault(where + ": emoji without text");
      }
    }
    for (const std::string& m : l.masks) {
      if (m == l.name) fault(where + ": masks itself");
      else if (std::none_of(s.layers.begin(), s.layers.end(), [&](const LayerDef& o) { return o.name == m; }))
        fault(where + ": masks unknown layer \"" + m + "\"");
    }
  }
  // Two layers of one name on the same frame make the instance name ambiguous.
  for (std::size_t a = 0; a < s.layers.size(); ++a)
    for (std::size_t b = a + 1; b < s.layers.size(); ++b) {
      const LayerDef &la = s.layers[a], &lb = s.layers[b];
      if (la.name.empty() || la.name != lb.name) continue;
      // Two ranges meet when each starts no later than the other ends; the later start is their
      // first common frame. Frames 1..3 and 3..5 meet on 3. The goto leaves both key loops, so a
      // pair of layers gives one fault at most.
      for (auto& ka : la.keys)
        for (auto& kb : lb.keys)
          if (ka.at <= kb.at + kb.span - 1 && kb.at <= ka.at + ka.span - 1) {
            fault("two layers named " + la.name + " show on frame " + std::to_string(std::max(ka.at, kb.at)));
            goto nextPair;
          }
    nextPair:;
    }
  for (const Gap& g : numberingGaps(layerNames)) fault("numbered layers skip " + g.missing);
}

void Checker::checkSound(const LibraryFile& lib, const SymbolDef& s, std::vector<Fault>& out) const {
  auto fault = [&](const std::string& m) { out.push_back({lib.path, s.name, m}); };
  // A sound symbol that names no file has nothing to measure and passes.
  if (s.file.empty()) return;
  if (!fileExists(s.file)) return fault("missing sound file " + s.fileRel);
  std::string ext = lower(std::filesystem::path(s.file).extension().string());
  if (ext != ".wav" && ext != ".mp3" && ext != ".ogg") fault("sound file " + s.fileRel + " is not WAV, OGG or MP3");
  double real = rt::AudioLength::ofFile(s.file);
  // Zero or less is taken as unreadable. A lengthMs below zero means no length was declared, so
  // only an Ogg file with a declared length gets past this point without a fault.
  if (real <= 0) {
    if (ext == ".ogg" && s.lengthMs >= 0) return;  // an Ogg stream we cannot measure: the declared length counts
    return fault("cannot read the length of " + s.fileRel + (ext == ".ogg" ? "; declare its \"length\"" : ""));
  }
  // The allowed difference is 20 ms or 5 percent, whichever is larger: 20 ms for a sound of 250
  // ms, 50 ms for one of 1000 ms.
  if (s.lengthMs >= 0 && std::fabs(real - s.lengthMs) > std::max(20.0, real * 0.05))
    fault("declared length " + std::to_string(std::lround(s.lengthMs)) + " ms, the file plays " +
          std::to_string(std::lround(real)) + " ms");
}

void Checker::checkCycles(std::vector<Fault>& out) const {
  // Depth-first over symbol references; a back edge is a clip that contains itself.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    const SymbolDef* s = find(name);
    // Unknown names and sounds refer to nothing further, so they end the walk here; checkClip
    // reports them where a layer uses them.
    if (!s || s->kind != SymbolDef::Kind::Clip) return;
    state[name] = 1;
    path.push_back(name);
    for (const LayerDef& l : s->layers)
      for (auto& k : l.keys) {
        if (k.content.kind != KeyContent::Kind::Symbol) continue;
        const std::string& r = k.content.symbol;
        // operator[] creates a missing entry as 0, which stands for not yet visited.
        if (state[r] == 1) {
          std::string chain;
          // The chain starts where r stands on the path, not at the root: with a, b, c on the path
          // and c showing b, it reads "b > c > b".
          for (auto it = std::find(path.begin(), path.end(), r); it != path.end(); ++it) chain += *it + " > ";
          // at() cannot throw here, because only names that find() resolved ever get state 1.
          const auto& where = index_.at(r);
          out.push_back({libs_[where.first].path, r, "contains itself (" + chain + r + ")"});
        } else if (state[r] == 0) {
          visit(r);
        }
      }
    path.pop_back();
    // A finished clip is not entered again, so one shared by many parents is walked once and its
    // cycle is not repeated for each of them.
    state[name] = 2;
  };
  // Every symbol serves as a start, since a cycle need not be reachable from any one clip.
  for (auto& [name, where] : index_)
    if (state[name] == 0) visit(name);
}

void Checker::checkNumberedSymbols(std::vector<Fault>& out) const {
  std::vector<std::string> names;
  for (auto& [name, where] : index_) names.push_back(name);
  // A run whose every symbol a names file asks for is looked up name by name,
  // never counted up to its first hole (as "hdm.movie" + an event's clip name).
  std::set<std::string> asked;
  for (auto& [file, list] : names_) asked.insert(list.begin(), list.end());
  // For a name of digits only, find_last_not_of gives npos and adding 1 wraps to 0, so the stem is
  // empty. "sp.movie917" gives "sp.movie".
  auto stemOf = [](const std::string& n) { return n.substr(0, n.find_last_not_of("0123456789") + 1); };
  // Comparing whole stems keeps "sp.movie1a2" out of the run "sp.movie". A single member that no
  // list asks for returns false, and then all holes of the run are reported.
  auto allAsked = [&](const std::string& stem) {
    for (const std::string& n : names)
      if (n.size() > stem.size() && n.compare(0, stem.size(), stem) == 0 && stemOf(n) == stem && !asked.count(n))
        return false;
    return true;
  };
  // Reported in the file of the next symbol of the run, where the hole shows.
  for (const Gap& g : numberingGaps(names))
    if (!allAsked(stemOf(g.missing)))
      out.push_back(
          {libs_[index_.at(g.next).first].path, g.missing, "missing between numbered symbols (before " + g.next + ")"});
}

}  // namespace libcheck
