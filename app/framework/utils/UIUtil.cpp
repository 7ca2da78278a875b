/*
 * Switches mouse input on or off for a display object and its children; the two casts are tested
 * separately, so null or a type without these switches is left alone.
 */
#include "framework/utils/UIUtil.h"

namespace framework::utils {

void UIUtil::close(rt::DisplayObject* container) {
  if (auto* io = dynamic_cast<rt::InteractiveObject*>(container)) io->setMouseEnabled(false);
  if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(container)) c->setMouseChildren(false);
}

void UIUtil::open(rt::DisplayObject* container) {
  if (auto* io = dynamic_cast<rt::InteractiveObject*>(container)) io->setMouseEnabled(true);
  if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(container)) c->setMouseChildren(true);
}

}  // namespace framework::utils
