/*
 * Requests a collection and turns any exception into a debug message, so callers never see a
 * failure.
 */
#include "shell/com/util/GC.h"

#include "rt/native/NativeApplication.h"
#include "shell/qrm/myTools/debug/DebugText.h"

namespace shell::com::util {

void GC::gc() {
  try {
    rt::native::NativeApplication::instance().gc();
  } catch (...) {
    qrm::myTools::debug::DebugText::I().print("gc失败");
  }
}

}  // namespace shell::com::util
