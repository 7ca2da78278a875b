/*
 * Names the numeric codes that RankLib puts into SError::error when it turns a request down before
 * sending it, and those of the service.
 */
#pragma once
// Error codes of the client (1000-1002) and of the service.
namespace leaderboard::main {

struct ErrorConst {
  static constexpr int Invalid_PlayerName = 1000;
  static constexpr int Invalid_UserName = 1001;
  static constexpr int Invalid_PassWorld = 1002;
  static constexpr int Invalid_ByteArray = 1003;
  // Also raised locally: RankLib::send() reports it with state -1 when no server address is set,
  // so it does not prove that a connection was tried.
  static constexpr int Server_Connection_Error = 10000;
  static constexpr int Server_Request_Often = 10001;
  static constexpr int Server_SQL_Tabel_Error = 10002;
  static constexpr int Server_Save_Id_Erro = 10003;
  static constexpr int Server_No_Load_Data = 10004;
  static constexpr int Server_Achievements_Id_Error = 10005;
  static constexpr int Server_Rank_No_Exist = 11000;
  static constexpr int Server_Get_Rank_Error = 11001;
  static constexpr int Server_PlayerName_Repeat = 12000;
  static constexpr int Server_PlayerName_No_Exist = 12001;
  static constexpr int Invalid_PassWorld_Or_UserName = 12002;
};

}  // namespace leaderboard::main
