#pragma once
// The real app with every game, on a headless host of one screen class, with
// every asset library loaded; advertisements are closed as a child closes them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "testkit/AppFixture.h"

namespace shellgames {

struct ScreenClass {
  int width, height;
};
inline const std::vector<ScreenClass> SCREEN_CLASSES{{1024, 768}, {960, 640}, {1136, 640}};
std::string screenName(const ::testing::TestParamInfo<ScreenClass>& info);
void PrintTo(const ScreenClass& s, std::ostream* os);

class ShellGames : public testkit::AppFixture {
 protected:
  ShellGames(const std::string& title, ScreenClass screen, const std::string& profile = "android");
  void SetUp() override;
  // A game still on show ends with its screen, as when the app is closed over it.
  void stopApp() override;
  // An advertisement on show is closed with its close button.
  void closeAd();
  // <out>/<name>_<width>x<height>.png
  std::string outPath(const std::string& name) const;
};

}  // namespace shellgames
