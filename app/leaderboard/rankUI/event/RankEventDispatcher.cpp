/*
 * Keeps the bus in one static slot that I() hands to the singleton registry with a maker and a
 * resetter. exists() looks at the slot without making a bus, which lets BoxBoard's destructor ask
 * first.
 */
#include "leaderboard/rankUI/event/RankEventDispatcher.h"

#include "rt/core/Singletons.h"

namespace leaderboard::rankUI::event {

namespace {
rt::Ref<RankEventDispatcher>& slot() {
  static auto* s = new rt::Ref<RankEventDispatcher>();
  return *s;
}
}  // namespace

RankEventDispatcher& RankEventDispatcher::I() {
  return *rt::singletons::own(
      slot(), [] { return rt::make<RankEventDispatcher>(); }, [] { slot().reset(); }, 0);
}

bool RankEventDispatcher::exists() { return static_cast<bool>(slot()); }

}  // namespace leaderboard::rankUI::event
