#include "shell/com/manager/GameEntryTable.h"

#include "games/frondel/Kva_frondel.h"
#include "games/glenquist/Kva_glenquist.h"
#include "games/gorrimay/Kva_gorrimay.h"
#include "games/hoddrim/Kva_hoddrim.h"
#include "games/mizzard/Kva_mizzard.h"
#include "games/nubbick/Kva_nubbick.h"
#include "games/plinket/Kva_plinket.h"
#include "games/quillop/Kva_quillop.h"
#include "games/skarnow/Kva_skarnow.h"
#include "games/tamberly/Kva_tamberly.h"
#include "games/vorpley/Kva_vorpley.h"
#include "games/wobbin/Kva_wobbin.h"
#include "games/zintar/Kva_zintar.h"
#include "shell/com/GameConst.h"

namespace shell::com::manager {

namespace {
template <class T>
GameEntryTable::Maker entry() {
  return [] { return rt::Ref<rt::DisplayObject>(rt::make<T>()); };
}
}  // namespace

// One line per game; a game that joins the app adds its include above and
// turns its commented line into an entry. Ids without a line launch nothing
// and show "加载游戏失败".
GameEntryTable::Table GameEntryTable::entries() {
  constexpr int T = GameConst::GAME_TYPE;
  return {
      {{T, 1}, entry<games::frondel::Kva_frondel>()},  // magnifier arithmetic hunt
      {{T, 2}, entry<games::vorpley::Kva_vorpley>()},  // spelling machine
      {{T, 3}, entry<games::wobbin::Kva_wobbin>()},  // falling-bones arithmetic game
      {{T, 4}, entry<games::zintar::Kva_zintar>()},  // bubble-and-cannon arithmetic game
      {{T, 5}, entry<games::mizzard::Kva_mizzard>()},  // mosquito game
      {{T, 6}, entry<games::nubbick::Kva_nubbick>()},  // block-grid puzzle
      {{T, 7}, entry<games::tamberly::Kva_tamberly>()},  // word-card matching game
      {{T, 8}, entry<games::quillop::Kva_quillop>()},  // idiom grid
      {{T, 9}, entry<games::glenquist::Kva_glenquist>()},  // word cards with pictures
      {{T, 10}, entry<games::gorrimay::Kva_gorrimay>()},   // flying pigs
      {{T, 11}, entry<games::hoddrim::Kva_hoddrim>()},  // dice board race
      {{T, 12}, entry<games::skarnow::Kva_skarnow>()},  // fish-shooting word game
      {{T, 13}, entry<games::plinket::Kva_plinket>()},  // sentence bridge
  };
}

}  // namespace shell::com::manager
