#pragma once
// The analytics service and the online parameters with their built-in
// values. Start-up applies the parameters once; until then, and when the
// service never started, the built-in values hold.
#include <optional>
#include <string>
#include <vector>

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
  std::string baiduKeyGroup1;  // build settings until the parameters say otherwise
  std::string baiduKeyGroup2;
  int baiduKeyGroup2Per = 50;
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
  // Channel lines ("<channel>_<value>" a line): the value of the first line
  // of this build's channel, nothing when none names it or the text is
  // "null". `looked` gets the parts of every line looked at.
  static std::optional<bool> channelValue(const std::string& text,
                                          std::vector<std::vector<std::string>>* looked = nullptr);
  // Type lines ("banner_<type>", "full_<type>"): each sets its format's
  // type, "4399" or else "baidu"; the later line wins.
  struct TypeLine {
    std::string format, type;
  };
  static std::vector<TypeLine> typeLines(const std::string& text);
  // Text split at every separator (empty pieces kept).
  static std::vector<std::string> split(const std::string& text, char sep);
  // Tests: built-in values again.
  static void reset();

 private:
  DataEyeManager();
};

}  // namespace shell::com::manager
