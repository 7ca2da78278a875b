// Pictures of the host screen for a look by eye: the fixture game letterboxed
// with its bands, and its result under the share overlay.
#include "HostApp.h"

#include "kva/KvaGameEvent.h"
#include "shell/com/manager/DataEyeManager.h"

namespace hosttest {
namespace {

class Look : public HostApp {};

TEST_F(Look, LetterboxedGameAndShareOverlay) {
  startToMap(1136, 640);
  shell::com::manager::DataEyeManager::I().fixGame = true;
  walkTo(FIXTURE_ID);
  ASSERT_NE(game(), nullptr);
  ASSERT_TRUE(tapName("start_btn"));
  host->advance(4000);
  ASSERT_TRUE(host->screenshot(std::string(HOSTSCREEN_OUT) + "/host_letterbox.png"));
  rt::Ref<rt::DisplayObject> r(game()->gameRoot());
  r->dispatchEvent(rt::make<kva::KvaGameEvent>(kva::KvaGameEvent::SHOW_SHARE_BUTTON, 30));
  host->advance(200);
  ASSERT_NE(game()->share(), nullptr);
  ASSERT_TRUE(host->screenshot(std::string(HOSTSCREEN_OUT) + "/host_share.png"));
}

}  // namespace
}  // namespace hosttest
