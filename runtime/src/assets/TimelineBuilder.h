#pragma once
// Turns a parsed clip symbol into the Timeline every instance shares.
#include <memory>

#include "rt/assets/LibraryFile.h"
#include "rt/display/Timeline.h"

namespace rt::assets {

class TimelineBuilder {
 public:
  // Symbol keys are looked up by name in the Library when an instance is made.
  static std::shared_ptr<const Timeline> build(const SymbolDef& def);
};

}  // namespace rt::assets
