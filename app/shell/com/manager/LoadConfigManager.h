#pragma once
// Reads the start-up configuration "c.config" and sets debug mode, then calls
// back exactly once, whether or not the file could be read.
#include <functional>
#include <pugixml.hpp>

namespace shell::com::manager {

class LoadConfigManager {
 public:
  explicit LoadConfigManager(std::function<void()> callback = nullptr);
  // Debug mode from a configuration document: the first `debugMode` child of
  // the root, its `value` read as an integer, on when not 0.
  static bool debugModeOf(const pugi::xml_document& doc);
};

}  // namespace shell::com::manager
