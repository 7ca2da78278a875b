/*
 * Sets the screen size and profile before the app starts, has the asset libraries loaded, and ends
 * a shown game before the app stops. The helpers close an advertisement through its button and
 * build picture paths that carry the screen size, so that runs on different screens don't
 * overwrite one another.
 */
#include "ShellGames.h"

#include "rt/assets/Library.h"
#include "rt/host/ScriptRunner.h"
#include "rt/native/Ads.h"

namespace shellgames {

std::string screenName(const ::testing::TestParamInfo<ScreenClass>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

void PrintTo(const ScreenClass& s, std::ostream* os) { *os << s.width << "x" << s.height; }

ShellGames::ShellGames(const std::string& title, ScreenClass screen, const std::string& profile)
    : AppFixture(title, {}, nullptr, 7) {
  width = screen.width;
  height = screen.height;
  this->profile = profile;
}

void ShellGames::SetUp() {
  // The libraries stay loaded between tests, so one known class tells whether loading can be
  // skipped.
  if (!rt::assets::Library::hasClass("ui_map2")) {
    ASSERT_TRUE(rt::assets::Library::loadAll(std::string(KELVARA_SOURCE_ROOT) + "/assets"))
        << rt::assets::Library::error();
  }
  AppFixture::SetUp();
}

void ShellGames::stopApp() {
  endShownGame();
  AppFixture::stopApp();
}

void ShellGames::closeAd() {
  // With no advertisement on show this does nothing, so callers needn't check first.
  if (!rt::native::Ads::instance().interstitialShown()) return;
  rt::DisplayObject* close = rt::host::ScriptRunner::findVisible(host->stage(), rt::native::Ads::CLOSE_NAME);
  ASSERT_NE(close, nullptr);
  tapAt(close);
  EXPECT_FALSE(rt::native::Ads::instance().interstitialShown());
}

std::string ShellGames::outPath(const std::string& name) const {
  return std::string(SHELLGAMES_OUT) + "/" + name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
}

}  // namespace shellgames
