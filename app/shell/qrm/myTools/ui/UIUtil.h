#pragma once
// Pointer input on or off for a container and its children: the container's
// own two flags (a deep walk would wake disabled buttons and their inner parts).
#include "rt/display/DisplayObjectContainer.h"

namespace shell::qrm::myTools::ui {

class UIUtil {
 public:
  static void open(rt::DisplayObjectContainer* c) {
    if (!c) return;
    c->setMouseEnabled(true);
    c->setMouseChildren(true);
  }
  static void close(rt::DisplayObjectContainer* c) {
    if (!c) return;
    c->setMouseEnabled(false);
    c->setMouseChildren(false);
  }
};

}  // namespace shell::qrm::myTools::ui
