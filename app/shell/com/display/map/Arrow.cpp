/*
 * Collects the skin's parts once, then show() and hide() switch visibility and playback together;
 * parts that are not movie clips are passed over.
 */
#include "shell/com/display/map/Arrow.h"

#include "shell/qrm/myTools/util/MyMaths.h"

namespace shell::com::display::map {

Arrow::Arrow(rt::Ref<rt::DisplayObject> skin, bool replace) : UIBase(std::move(skin), replace) {
  // A marker only: taps go through to the ground and buildings beneath.
  setMouseEnabled(false);
  setMouseChildren(false);
  parts_ = qrm::myTools::util::MyMaths::buildList(dynamic_cast<rt::DisplayObjectContainer*>(this->skin()), "a");
  // Must follow the collecting of parts_, since hide() stops only the clips listed there.
  hide();
}

// Calling it again while shown moves the marker and restarts its clips from frame 1.
void Arrow::show(rt::Point p) {
  setPoint(p.x, p.y);
  setVisible(true);
  for (auto* part : parts_)
    if (auto* c = dynamic_cast<rt::MovieClip*>(part)) c->gotoAndPlay(1);
}

void Arrow::hide() {
  setVisible(false);
  for (auto* part : parts_)
    if (auto* c = dynamic_cast<rt::MovieClip*>(part)) c->stop();
}

}  // namespace shell::com::display::map
