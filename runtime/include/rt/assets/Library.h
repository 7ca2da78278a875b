#pragma once
// Asset libraries: JSON files of symbols keyed by class name, one namespace
// across every loaded library.
#include <string>
#include <vector>

#include "rt/core/Object.h"

namespace rt {
class DisplayObject;
class MovieClip;
class Sprite;
class Sound;
}  // namespace rt

namespace rt::assets {

struct SymbolDef;

class Library {
 public:
  // Loads a library file (a <prefix>.lib.json); sound and image files are
  // resolved relative to it. Returns false and sets error() on a file that is
  // not a library; smaller faults go to stderr (libcheck reports them all).
  // A symbol loaded again replaces the earlier one, with a warning.
  static bool load(const std::string& path);
  // Loads every *.lib.json under a folder (recursively).
  static bool loadAll(const std::string& folder);
  static const std::string& error();
  static void clear();

  static bool hasClass(const std::string& name);  // a display symbol
  static bool hasSound(const std::string& name);
  // A new instance of a display symbol: always a MovieClip (sprites are
  // one-frame clips), with symbolName() set; null when unknown.
  static Ref<DisplayObject> create(const std::string& name);
  static Ref<MovieClip> createClip(const std::string& name);
  // A new Sound of the linked sound symbol, or null (a missing sound plays nothing).
  static Ref<Sound> sound(const std::string& name);
  static std::vector<std::string> classNames();
  static std::vector<std::string> soundNames();
  // The parsed symbol (clip or sound), null when unknown; valid until the next load or clear.
  static const SymbolDef* definition(const std::string& name);
  // The library file that defined the symbol ("" when unknown).
  static std::string fileOf(const std::string& name);
};

}  // namespace rt::assets
