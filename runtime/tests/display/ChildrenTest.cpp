// Child operations and the added / stage notices.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rt/display/Sprite.h"
#include "rt/display/Stage.h"

namespace {

using rt::Event;
using rt::Ref;
using rt::Sprite;

Ref<Sprite> named(const std::string& n) {
  auto s = rt::make<Sprite>();
  s->setName(n);
  return s;
}

// Joins the names in child order, bottom to top. With one-letter names the string is the order of
// the list; grandchildren do not appear.
std::string names(const rt::DisplayObjectContainer& c) {
  std::string out;
  for (auto& ch : c.children()) out += ch->name();
  return out;
}

Ref<Sprite> abcd() {
  auto p = rt::make<Sprite>();
  for (const char* n : {"a", "b", "c", "d"}) p->addChild(named(n));
  return p;
}

TEST(Children, AddChildReparents) {
  auto p = rt::make<Sprite>(), q = rt::make<Sprite>();
  auto c = named("c");
  p->addChild(c);
  // c still belongs to p here. The call takes it out of p by itself and returns the child as a
  // plain pointer.
  EXPECT_EQ(q->addChild(c), c.get());
  EXPECT_EQ(c->parent(), q.get());
  EXPECT_EQ(p->numChildren(), 0);
  EXPECT_EQ(q->numChildren(), 1);
}

TEST(Children, AddChildOfOwnChildMovesItToTheTop) {
  auto p = abcd();
  // The child leaves its old place before it is appended, so "abcd" becomes "bcda" and the count
  // stays at four.
  p->addChild(p->getChildByName("a"));
  EXPECT_EQ(names(*p), "bcda");
  p->addChildAt(p->getChildByName("a"), 0);
  EXPECT_EQ(names(*p), "abcd");
}

// op runs on a fresh "abcd" parent, and after is the joined names expected when it is done.
struct OpCase {
  const char* name;
  std::function<void(Sprite&)> op;
  std::string after;
};
class ChildOps : public ::testing::TestWithParam<OpCase> {};
TEST_P(ChildOps, LeaveTheListAsExpected) {
  auto p = abcd();
  GetParam().op(*p);
  EXPECT_EQ(names(*p), GetParam().after) << GetParam().name;
}
// With four children, index 4 is valid for an insertion, where it means the end, but not for
// setChildIndex or removeChildAt, whose last index is 3. The range of removeChildren includes its
// end: 1 to 2 drops b and c. An end of 99 is clamped to the last child, while a reversed range
// changes nothing. Refused calls leave the list as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChildOps,
    ::testing::Values(
        OpCase{"addChildAt middle", [](Sprite& p) { p.addChildAt(named("x"), 2); }, "abxcd"},
        OpCase{"addChildAt end", [](Sprite& p) { p.addChildAt(named("x"), 4); }, "abcdx"},
        OpCase{"addChildAt bad index", [](Sprite& p) { EXPECT_EQ(p.addChildAt(named("x"), 9), nullptr); }, "abcd"},
        OpCase{"addChildAt negative", [](Sprite& p) { p.addChildAt(named("x"), -1); }, "abcd"},
        OpCase{"add null", [](Sprite& p) { EXPECT_EQ(p.addChild(nullptr), nullptr); }, "abcd"},
        OpCase{"add self", [](Sprite& p) { p.addChild(Ref<rt::DisplayObject>(&p)); }, "abcd"},
        OpCase{"add ancestor",
               [](Sprite& p) {
                 auto* b = static_cast<Sprite*>(p.getChildByName("b"));
                 auto g = named("g");
                 b->addChild(g);
                 // g sits below b, which sits below p, so accepting p as a child of g would close
                 // a loop in the tree. The call must return null instead.
                 EXPECT_EQ(g->addChild(Ref<rt::DisplayObject>(&p)), nullptr);
                 b->removeChild(g.get());
               },
               "abcd"},
        OpCase{"removeChildAt", [](Sprite& p) { EXPECT_EQ(p.removeChildAt(1)->name(), "b"); }, "acd"},
        OpCase{"removeChildAt bad", [](Sprite& p) { EXPECT_EQ(p.removeChildAt(4), nullptr); }, "abcd"},
        OpCase{"removeChild stranger", [](Sprite& p) { EXPECT_EQ(p.removeChild(named("z").get()), nullptr); }, "abcd"},
        OpCase{"removeChildren all", [](Sprite& p) { p.removeChildren(); }, ""},
        OpCase{"removeChildren from 1", [](Sprite& p) { p.removeChildren(1); }, "a"},
        OpCase{"removeChildren 1..2", [](Sprite& p) { p.removeChildren(1, 2); }, "ad"},
        OpCase{"removeChildren end clamped", [](Sprite& p) { p.removeChildren(2, 99); }, "ab"},
        OpCase{"removeChildren reversed", [](Sprite& p) { p.removeChildren(3, 1); }, "abcd"},
        OpCase{"setChildIndex", [](Sprite& p) { p.setChildIndex(p.getChildAt(0), 3); }, "bcda"},
        OpCase{"setChildIndex bad", [](Sprite& p) { p.setChildIndex(p.getChildAt(0), 4); }, "abcd"},
        OpCase{"swapChildren", [](Sprite& p) { p.swapChildren(p.getChildAt(0), p.getChildAt(3)); }, "dbca"},
        OpCase{"getChildAt bad", [](Sprite& p) { EXPECT_EQ(p.getChildAt(-1), nullptr); }, "abcd"}));

TEST(Children, IndexLookupAndContains) {
  auto p = abcd();
  auto* c = static_cast<Sprite*>(p->getChildByName("c"));
  auto g = named("g");
  c->addChild(g);
  EXPECT_EQ(p->getChildIndex(c), 2);
  // The index lookup covers direct children only, so a grandchild gives -1, whereas contains
  // searches the whole subtree and counts the object itself.
  EXPECT_EQ(p->getChildIndex(g.get()), -1);
  EXPECT_TRUE(p->contains(g.get()));
  EXPECT_TRUE(p->contains(p.get()));
  EXPECT_FALSE(g->contains(p.get()));
  EXPECT_EQ(p->getChildByName("nope"), nullptr);
}

TEST(Children, RemovedChildIsKeptAliveByTheResult) {
  auto p = rt::make<Sprite>();
  p->addChild(rt::make<Sprite>());
  // Counts two sprites, the parent and its child, while the parent's list is the child's only
  // owner.
  int before = rt::live::count<Sprite>();
  {
    // Ownership passes from the list to r, so the count holds until the scope ends and then drops
    // by one.
    Ref<rt::DisplayObject> r = p->removeChildAt(0);
    EXPECT_TRUE(r);
    EXPECT_EQ(rt::live::count<Sprite>(), before);
  }
  EXPECT_EQ(rt::live::count<Sprite>(), before - 1);
}

// Counts the notices every object of a tree hears.
struct Ears {
  // Object name, then event type, then count. Objects sharing a name would share their counts.
  std::map<std::string, std::map<std::string, int>> heard;
  // The name is copied at registration, so a later rename is not noticed. The listeners hold plain
  // pointers to this counter and to o, so both must still exist whenever a notice is dispatched.
  void on(rt::DisplayObject* o) {
    for (const char* t : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
      std::string name = o->name(), type = t;
      o->addEventListener(t, [this, name, type, o](Event& e) {
        // Skips notices that belong to another object, such as one passing up from a child;
        // otherwise a parent would count its children's notices as its own.
        if (e.target() == o) ++heard[name][type];
      });
    }
  }
  // A pair that was never heard reads as 0, because the map creates the entry on lookup.
  int n(const std::string& who, const char* type) { return heard[who][type]; }
};

TEST(StageNotices, EverySubtreeObjectHearsAddedToStageOncePerConnection) {
  auto stage = rt::make<rt::Stage>(1024, 768);
  auto screen = named("screen");
  auto holder = named("holder");
  auto root = named("root");
  auto leaf = named("leaf");
  Ears ears;
  for (auto* o : {screen.get(), holder.get(), root.get(), leaf.get()}) ears.on(o);
  stage->addChild(screen);
  // This part is built off the stage, so it produces ADDED but no ADDED_TO_STAGE yet.
  holder->addChild(root);
  root->addChild(leaf);
  EXPECT_EQ(ears.n("root", Event::ADDED_TO_STAGE), 0);
  screen->addChild(holder);  // the subtree joins the stage now
  for (const char* who : {"screen", "holder", "root", "leaf"}) EXPECT_EQ(ears.n(who, Event::ADDED_TO_STAGE), 1) << who;
  EXPECT_EQ(ears.n("holder", Event::ADDED), 1);
  // The single ADDED dates from when leaf was put into root. Joining the stage later does not
  // repeat it for objects deeper in the subtree.
  EXPECT_EQ(ears.n("leaf", Event::ADDED), 1);
  EXPECT_EQ(leaf->stage(), stage.get());

  // Only screen is detached, yet its whole subtree must hear the notice, since all of it loses the
  // stage.
  stage->removeChild(screen.get());
  for (const char* who : {"screen", "holder", "root", "leaf"})
    EXPECT_EQ(ears.n(who, Event::REMOVED_FROM_STAGE), 1) << who;
  EXPECT_EQ(leaf->stage(), nullptr);
  stage->addChild(screen);
  // The count is per connection: the same subtree joined a second time hears a second notice.
  EXPECT_EQ(ears.n("leaf", Event::ADDED_TO_STAGE), 2);
}

TEST(StageNotices, ReparentingOnStageLeavesAndJoinsOnce) {
  auto stage = rt::make<rt::Stage>(1024, 768);
  auto a = named("a"), b = named("b"), c = named("c");
  stage->addChild(a);
  stage->addChild(b);
  a->addChild(c);
  // Listening starts after c was placed in a, so the counts below cover the move alone.
  Ears ears;
  ears.on(c.get());
  b->addChild(c);
  EXPECT_EQ(ears.n("c", Event::REMOVED), 1);
  EXPECT_EQ(ears.n("c", Event::REMOVED_FROM_STAGE), 1);
  EXPECT_EQ(ears.n("c", Event::ADDED), 1);
  EXPECT_EQ(ears.n("c", Event::ADDED_TO_STAGE), 1);
}

TEST(StageNotices, RemovedFromStageIsHeardWhileTheStageIsReachable) {
  auto stage = rt::make<rt::Stage>(1024, 768);
  auto a = named("a");
  auto c = named("c");
  a->addChild(c);
  stage->addChild(a);
  rt::Stage* seen = nullptr;
  // Reads stage() during the notice. If the link were cut before the listeners ran, seen would
  // stay null.
  c->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { seen = c->stage(); });
  stage->removeChild(a.get());
  EXPECT_EQ(seen, stage.get());
}

TEST(StageNotices, ListenerThatDetachesItselfOnAddedToStageIsSafe) {
  auto stage = rt::make<rt::Stage>(1024, 768);
  auto a = named("a");
  auto b = named("b");
  auto c = named("c");
  a->addChild(b);
  b->addChild(c);
  int cHeard = 0;
  // Changes the tree while addChild below is still delivering notices to it, so the delivery has
  // to cope with b and c dropping out midway.
  b->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { a->removeChild(b.get()); });
  c->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++cHeard; });
  stage->addChild(a);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(cHeard, 0);  // off stage again before its turn came
  // a is still on the stage, so b connects again and its listener fires a second time.
  a->addChild(b);
  EXPECT_EQ(cHeard, 0);  // b's listener removes it again at once
}

}  // namespace

namespace {

struct SelfListener : Sprite {
  int pings = 0;
  void onPing(Event&) { ++pings; }
};

TEST(Lifetime, WeakReferencesToADyingObjectAreSafe) {
  int base = rt::live::total();
  {
    auto wrapper = rt::make<SelfListener>();
    auto skin = rt::make<Sprite>();
    // An owning link here would form a cycle: wrapper and skin would keep each other alive, and
    // the total at the end would stay above base.
    skin->userData = wrapper.get();  // skin -> wrapper, while the wrapper owns the skin
    wrapper->addChild(skin);
    wrapper->addEventListener("ping", wrapper.get(), &SelfListener::onPing);  // holds a weak ref to itself
    wrapper->dispatchEvent("ping");
    EXPECT_EQ(wrapper->pings, 1);
  }
  EXPECT_EQ(rt::live::total(), base);
}

}  // namespace
