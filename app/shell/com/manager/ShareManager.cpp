#include "shell/com/manager/ShareManager.h"

#include <memory>

#include "shell/com/GameConst.h"
#include "shell/com/display/effect/EffectTips.h"
#include "shell/com/event/MyEventDispatcher.h"
#include "shell/com/event/vo/ShowEffectEventVO.h"
#include "shell/com/manager/DataEyeManager.h"
#include "shell/com/util/LangUtil.h"
#include "shell/com/vo/GameVO.h"
#include "shell/mobileTool/vo/AppVO.h"
#include "shell/qrm/myTools/debug/DebugText.h"
#include "rt/codec/Jpeg.h"
#include "rt/core/Singletons.h"
#include "rt/io/Files.h"
#include "rt/native/ShareSheet.h"
#include "rt/time/Runtime.h"

namespace shell::com::manager {

using mobileTool::vo::AppVO;
using util::LangUtil;

namespace {
std::unique_ptr<ShareManager>& slot() {
  static auto* s = new std::unique_ptr<ShareManager>();
  return *s;
}
}  // namespace

ShareManager& ShareManager::I() {
  return *rt::singletons::own(slot(), [] { return std::unique_ptr<ShareManager>(new ShareManager()); }, &ShareManager::reset, 0);
}

bool ShareManager::usableUrl(const std::string& url) {
  if (url.size() > 256) return false;
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

std::string ShareManager::shareText(int score) {
  vo::PlayVO* play = vo::GameVO::I().playVO();
  std::string name = play ? play->name : "";
  std::string text = score == -1 ? LangUtil::getString(LangUtil::SHARE2, {GameConst::APP_NAME, name})
                                 : LangUtil::getString(LangUtil::SHARE, {GameConst::APP_NAME, name, score});
  const std::string& url = DataEyeManager::I().itunesDeveloperUrl;
  if (url != "null" && usableUrl(url)) text += " " + url;
  return text;
}

void ShareManager::share(int, int, int score, rt::BitmapData* picture) {
  if (AppVO::IS_PC() || !picture) return;
  std::string text = shareText(score);
  if (picture != last_.get() || lastFile_.empty()) {
    std::string name = "img" + std::to_string(rt::Runtime::current().wallClockMs()) + ".jpg";
    std::vector<std::uint8_t> jpeg = rt::codec::Jpeg::encode(*picture, JPEG_QUALITY);
    std::string error = jpeg.empty() ? "JPEG encoding failed" : "";
    auto path = rt::io::resolve(rt::io::Root::Documents, name);
    if (!path && error.empty()) error = "no documents folder";
    if (!error.empty() || !rt::io::writeBytes(rt::io::Root::Documents, name, jpeg, &error)) {
      // Nothing is shared without its picture; the next tap tries again.
      qrm::myTools::debug::DebugText::I().print(error);
      event::MyEventDispatcher::I().send(
          event::MyEvent::SHOW_EFFECT,
          rt::make<event::vo::ShowEffectEventVO>(&qrm::myTools::pools::Class::of<display::effect::EffectTips>(),
                                                  AppVO::CENTER_POINT(), false, nullptr, 3, TIPS_SAVE_FAIL));
      return;
    }
    last_ = picture;
    lastFile_ = *path;
  }
  rt::native::ShareSheet::share(lastFile_, GameConst::APP_NAME, text);
}

void ShareManager::reset() { slot().reset(); }

}  // namespace shell::com::manager
