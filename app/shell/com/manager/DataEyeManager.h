#pragma once
// The analytics service and the online parameters with their built-in
// values. Start-up applies the parameters once; until then, and when the
// service never started, the built-in values hold.
#include <string>

namespace shell::com::manager {

class DataEyeManager {
 public:
  static DataEyeManager& I();

  bool isShowAd = true;
  std::string itunesDeveloperUrl = "null";
  int bannerDelay = 0;
  int fullAdDelay = 0;
  int showAdPerWhenBack = 20;
  int showAdPerWhenFinGame = 100;
  int showAdPerWhenPause = 0;
  bool isShowMore = true;
  bool fixGame = false;
  std::string bannerConfig = "baidu";
  std::string fullConfig = "baidu";
  int spreadCountPerDay = 0;
  std::string spread = "null";
  bool useRank = true;
  bool started = false;

  // Only on Android and not Windows, and only once.
  void init(const std::string& key);
  void onResume();
  void onPause();
  void onKillProcessOrExit();
  // Reads the online parameters; nothing when the service was not started.
  void configParamsUpdateSuccess();

  // Parameter texts: a flag is on only for "true"; a number is trimmed, its
  // fraction cut, and text that is no number gives 0.
  static bool flag(const std::string& text);
  static int number(const std::string& text);
  // Tests: built-in values again.
  static void reset();
};

}  // namespace shell::com::manager
