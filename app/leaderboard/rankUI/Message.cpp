/*
 * Turns an error code of varying type into the text shown to the player, and fills numbered
 * placeholders in a text. The code is first brought to an integer and then looked up in a fixed
 * table, where a code not listed gives UNKNOWN.
 */
#include "leaderboard/rankUI/Message.h"

#include <cmath>
#include <map>

#include "leaderboard/main/ErrorConst.h"
#include "leaderboard/main/PostLoaderEx.h"

namespace leaderboard::rankUI {

Message& Message::I() {
  static Message m;
  return m;
}

std::string Message::getErrorMessage(const rt::Value& error) const {
  using E = main::ErrorConst;
  static const std::map<long long, const char*> table = {
      {E::Invalid_PlayerName, "无效昵称"},
      {E::Invalid_UserName, "无效用户名"},
      {E::Invalid_PassWorld, "无效密码"},
      {E::Invalid_ByteArray, "无效序列化"},
      {E::Server_Connection_Error, "链接不上服务器"},
      {E::Server_Request_Often, "调用太频繁"},
      {E::Server_SQL_Tabel_Error, "数据表不存在"},
      {E::Server_Save_Id_Erro, "存储ID错误"},
      {E::Server_No_Load_Data, "没有存储数据"},
      {E::Server_Achievements_Id_Error, "没有该成就"},
      {E::Server_Rank_No_Exist, "排行榜不存在"},
      {E::Server_Get_Rank_Error, "获取排名失败"},
      {E::Server_PlayerName_Repeat, "用户名已经存在"},
      {E::Server_PlayerName_No_Exist, "用户名不存在"},
      {E::Invalid_PassWorld_Or_UserName, "无效密码或用户名"},
  };
  long long code = 0;
  if (error.isInt()) {
    code = error.toInt();
  } else if (error.isNumber()) {
    double d = error.toNumber();
    // The range test comes before the cast because converting a NaN, an infinity or a too large
    // double to an integer is undefined. A fraction is cut off, so 3.9 looks up 3.
    code = std::isfinite(d) && std::fabs(d) < 1e15 ? static_cast<long long>(d) : 0;
  } else if (error.isString()) {
    const std::string& s = error.str();
    // At most 15 digits pass, so stoll cannot overflow; "-2" holds a sign and gives 0.
    bool digits = !s.empty() && s.size() < 16;
    for (char c : s) digits = digits && c >= '0' && c <= '9';
    code = digits ? std::stoll(s) : 0;
  }
  auto it = table.find(code);
  return it == table.end() ? UNKNOWN : it->second;
}

std::string Message::getString(const std::string& res, const std::vector<std::string>& parms) const {
  std::string out = res;
  for (std::size_t i = 0; i < parms.size(); ++i) {
    std::string placeholder = "{";
    placeholder.append(std::to_string(i)).append("}");
    out = main::replace(out, placeholder, parms[i]);
  }
  return out;
}

}  // namespace leaderboard::rankUI
