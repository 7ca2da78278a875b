#pragma once
// The leaderboard's texts and the table from error code to message.
#include <string>
#include <vector>

#include "rt/core/Value.h"

namespace leaderboard::rankUI {

class Message {
 public:
  static Message& I();
  static constexpr const char* INPUT_USERNAME = "请输入用户名";
  static constexpr const char* INPUT_PLAYERNAME = "请输入昵称";
  static constexpr const char* INPUT_PASSWORD = "请输入密码";
  static constexpr const char* INPUT_PASSWORD_AGAIN = "请再次输入密码";
  static constexpr const char* INPUT_PASSWORD_CONFIRM = "两次输入的密码不一致";
  static constexpr const char* LOGIN_RESULT = "成功登陆";
  static constexpr const char* TIME_OUT = "超时，请稍后再试";
  static constexpr const char* UPLOAD_SCORE_RESULT = "分数提交成功，当前排名第{0}名";
  static constexpr const char* UNKNOWN = "未知错误";
  static constexpr const char* DEFAULT_BOARD_NAME = "排行榜";

  // The error taken as an integer (a text of digits gives its number, else 0).
  std::string getErrorMessage(const rt::Value& error) const;
  // {0}, {1}, ... replaced by the elements (an absent one by "").
  std::string getString(const std::string& res, const std::vector<std::string>& parms = {}) const;
};

}  // namespace leaderboard::rankUI
