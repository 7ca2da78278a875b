#pragma once
// The shell's built-in constants. PRIVATE_KET and DATA_EYE_KEY are build
// settings (generated header, never printed).
#include <string>

#include "shell/com/vo/PlatformVO.h"

namespace shell::com {

class GameConst {
 public:
  static constexpr const char* PLATFORM = vo::PlatformVO::BAIDU;
  static constexpr int GAME_TYPE = 2;
  static inline bool DEBUG_MODE = false;
  static const std::string& PRIVATE_KET();
  static constexpr const char* FILENAME_WORD_EXTENSION = ".word";
  static constexpr unsigned KEY_BACK = 16777238;
  static constexpr unsigned KEY_MENU = 16777234;
  static constexpr int FPS = 24;
  static constexpr int GAME_WIDTH = 1024;
  static constexpr int GAME_HEIGHT = 768;
  static constexpr const char* APP_NAME = "Kelvara";
  static constexpr int RANK_GAME_ID = 60000;
  static const std::string& DATA_EYE_KEY();
  // The advertising key groups built in (online parameters may replace them).
  static const std::string& BAIDU_KEY_GROUP1();
  static const std::string& BAIDU_KEY_GROUP2();

  // The resource root; setting it recomputes DIR_DATA and DIR_QUE.
  static const std::string& DIR_ROOT() { return root_; }
  static void setDIR_ROOT(const std::string& r) {
    root_ = r;
    data_ = r + "data/";
    que_ = r + "que/";
  }
  static const std::string& DIR_DATA() { return data_; }
  static const std::string& DIR_QUE() { return que_; }

 private:
  static inline std::string root_ = "lib2/";
  static inline std::string data_ = "lib2/data/";
  static inline std::string que_ = "lib2/que/";
};

}  // namespace shell::com
