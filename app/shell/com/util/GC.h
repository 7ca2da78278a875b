#pragma once
// Asks the runtime to reclaim unreferenced objects at once.
namespace shell::com::util {

class GC {
 public:
  static void gc();
};

}  // namespace shell::com::util
