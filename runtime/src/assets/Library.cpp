#include "rt/assets/Library.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "TimelineBuilder.h"
#include "rt/assets/LibraryFile.h"
#include "rt/audio/Sound.h"
#include "rt/display/MovieClip.h"

namespace rt::assets {

namespace {

struct Entry {
  SymbolDef def;
  std::string file;
  std::shared_ptr<const Timeline> timeline;  // built on first use, shared by every instance
};

struct State {
  std::map<std::string, Entry> symbols;
  std::string error;
  int depth = 0;  // nesting of create(), against symbols that contain themselves
  long made = 0;  // instances made by the outermost create() running
};

// Never destroyed, so nothing here runs after the runtime's own statics are gone.
State& state() {
  static State& s = *new State;
  return s;
}

constexpr int kMaxDepth = 64;

// Instances a symbol expands to: one per key that shows something, with the
// expansion of the symbols they show; -1 when it contains itself or passes
// MAX_INSTANCES. Symbols not (yet) loaded count as their key alone.
long expansion(const std::string& name, std::map<std::string, long>& memo, std::set<std::string>& open) {
  if (auto m = memo.find(name); m != memo.end()) return m->second;
  auto it = state().symbols.find(name);
  if (it == state().symbols.end() || it->second.def.kind != SymbolDef::Kind::Clip) return 0;
  if (!open.insert(name).second) return -1;
  long n = 0;
  for (const LayerDef& l : it->second.def.layers) {
    for (const KeyDef& k : l.keys) {
      if (k.content.kind == KeyContent::Kind::None) continue;
      long child = k.content.kind == KeyContent::Kind::Symbol ? expansion(k.content.symbol, memo, open) : 0;
      if (child < 0 || (n += 1 + child) > MAX_INSTANCES) n = -1;
      if (n < 0) break;
    }
    if (n < 0) break;
  }
  open.erase(name);
  memo[name] = n;
  return n;
}

}  // namespace

bool Library::load(const std::string& path) {
  State& st = state();
  LibraryFile lib = LibraryFile::parse(path);
  if (!lib.ok) {
    st.error = path + ": " + (lib.faults.empty() ? "not a library" : lib.faults.front());
    return false;
  }
  for (const std::string& f : lib.faults) std::fprintf(stderr, "library: %s: %s\n", path.c_str(), f.c_str());
  std::vector<std::string> names;
  for (SymbolDef& d : lib.symbols) {
    names.push_back(d.name);
    auto it = st.symbols.find(d.name);
    if (it != st.symbols.end())
      std::fprintf(stderr, "library: %s: symbol \"%s\" replaces the one from %s\n", path.c_str(), d.name.c_str(),
                   it->second.file.c_str());
    std::string name = d.name;
    st.symbols[name] = Entry{std::move(d), path, nullptr};
  }
  // A symbol that would expand without end, or to too many instances, is an
  // error of the library and never made.
  std::map<std::string, long> memo;
  std::string bad;
  for (const std::string& name : names) {
    std::set<std::string> open;
    if (expansion(name, memo, open) >= 0) continue;
    std::fprintf(stderr, "library: %s: symbol \"%s\" contains itself or expands to more than %ld instances\n",
                 path.c_str(), name.c_str(), MAX_INSTANCES);
    if (bad.empty()) bad = name;
  }
  if (!bad.empty()) {
    for (auto& [n, v] : memo)
      if (v < 0) st.symbols.erase(n);
    st.error = path + ": symbol \"" + bad + "\" contains itself or expands to more than " +
               std::to_string(MAX_INSTANCES) + " instances";
    return false;
  }
  st.error.clear();
  return true;
}

bool Library::loadAll(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    state().error = folder + ": not a folder";
    return false;
  }
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (it->is_regular_file() && n.size() > 9 && n.ends_with(".lib.json")) files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());  // a fixed order, so "the later load wins" is stable
  bool ok = true;
  std::string firstError;
  for (const std::string& f : files)
    if (!load(f)) {
      if (ok) firstError = state().error;
      ok = false;
    }
  state().error = firstError;
  return ok;
}

const std::string& Library::error() { return state().error; }

void Library::clear() {
  state().symbols.clear();
  state().error.clear();
}

bool Library::hasClass(const std::string& name) {
  auto it = state().symbols.find(name);
  return it != state().symbols.end() && it->second.def.kind == SymbolDef::Kind::Clip;
}

bool Library::hasSound(const std::string& name) {
  auto it = state().symbols.find(name);
  return it != state().symbols.end() && it->second.def.kind == SymbolDef::Kind::Sound;
}

Ref<DisplayObject> Library::create(const std::string& name) { return createClip(name); }

Ref<MovieClip> Library::createClip(const std::string& name) {
  State& st = state();
  auto it = st.symbols.find(name);
  if (it == st.symbols.end() || it->second.def.kind != SymbolDef::Kind::Clip) return nullptr;
  if (st.depth == 0) st.made = 0;
  if (st.depth >= kMaxDepth || ++st.made > MAX_INSTANCES) {
    // A symbol a later library made recursive: the expansion stops here.
    if (st.made == MAX_INSTANCES + 1 || st.depth >= kMaxDepth)
      std::fprintf(stderr, "library: symbol \"%s\" contains itself or expands too far\n", name.c_str());
    return nullptr;
  }
  Entry& e = it->second;
  if (!e.timeline) e.timeline = TimelineBuilder::build(e.def);
  std::shared_ptr<const Timeline> tl = e.timeline;  // the entry may be replaced while building
  ++st.depth;
  Ref<MovieClip> clip = make<MovieClip>(tl);
  --st.depth;
  clip->setSymbolName(name);
  return clip;
}

Ref<Sound> Library::sound(const std::string& name) {
  auto it = state().symbols.find(name);
  if (it == state().symbols.end() || it->second.def.kind != SymbolDef::Kind::Sound) return nullptr;
  // A new object per call, as a linked sound class makes: nothing stays alive
  // once its channels end (file lengths are cached by path instead).
  const SymbolDef& d = it->second.def;
  return make<Sound>(d.file, name, d.lengthMs);
}

std::vector<std::string> Library::classNames() {
  std::vector<std::string> out;
  for (auto& [n, e] : state().symbols)
    if (e.def.kind == SymbolDef::Kind::Clip) out.push_back(n);
  return out;
}

std::vector<std::string> Library::soundNames() {
  std::vector<std::string> out;
  for (auto& [n, e] : state().symbols)
    if (e.def.kind == SymbolDef::Kind::Sound) out.push_back(n);
  return out;
}

const SymbolDef* Library::definition(const std::string& name) {
  auto it = state().symbols.find(name);
  return it == state().symbols.end() ? nullptr : &it->second.def;
}

std::string Library::fileOf(const std::string& name) {
  auto it = state().symbols.find(name);
  return it == state().symbols.end() ? std::string() : it->second.file;
}

}  // namespace rt::assets
