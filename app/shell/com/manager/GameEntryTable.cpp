#include "shell/com/manager/GameEntryTable.h"

#include "games/GameList.h"
#include "shell/com/GameConst.h"

namespace shell::com::manager {

namespace {
template <class T>
GameEntryTable::Maker entry() {
  return [] { return rt::Ref<rt::DisplayObject>(rt::make<T>()); };
}
}  // namespace

// One entry per game of the game registry (app/games/registry.cmake, where a
// game joins). Ids without an entry launch nothing and show "加载游戏失败".
GameEntryTable::Table GameEntryTable::entries() {
  constexpr int T = GameConst::GAME_TYPE;
  return {
#define KELVARA_ENTRY(id, title, prefix, root, assets) {{T, id}, entry<games::title::root>()},
      KELVARA_GAMES(KELVARA_ENTRY)
#undef KELVARA_ENTRY
  };
}

}  // namespace shell::com::manager
