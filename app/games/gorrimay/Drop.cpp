/*
 * Finds the pig nearest to a released wing and judges the wing against that pig alone.
 */
#include "games/gorrimay/Drop.h"

#include <cmath>

namespace games::gorrimay {

Drop Drop::judge(const Wing& wing, const std::vector<rt::Ref<Pig>>& pigs) {
  Drop d;
  double best = NEAREST;
  for (const rt::Ref<Pig>& p : pigs) {
    if (!p) continue;
    double dist = std::hypot(p->x() - wing.x(), p->y() - wing.y());
    if (dist < best) {  // strictly nearer: on a tie the earlier pig stays
      best = dist;
      d.pig = p;
    }
  }
  // At exactly 100 the wing misses, at 99 it is judged; an occupied slot never passes the wing on
  // to another pig.
  if (!d.pig || best >= LAND || d.pig->hasWing(wing.id) || !d.pig->wordVO) return d;
  const std::string& want = wing.id == 2 ? d.pig->wordVO->yun : d.pig->wordVO->sheng;
  d.verdict = wing.word == want ? Verdict::Right : Verdict::Wrong;
  return d;
}

}  // namespace games::gorrimay
