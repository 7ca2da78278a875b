// Three-phase dispatch on the display tree and listener bookkeeping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/display/Sprite.h"

namespace {

using rt::Event;
using rt::Ref;
using rt::Sprite;
using Log = std::vector<std::string>;

// root > mid > leaf, each made with make<> so live counts see them.
struct Tree {
  // The tree holds its own Ref to every node, so a node taken out of its parent lives on until the
  // test lets go of it too.
  Ref<Sprite> root = rt::make<Sprite>(), mid = rt::make<Sprite>(), leaf = rt::make<Sprite>();
  Tree() {
    root->addChild(mid);
    mid->addChild(leaf);
  }
};

// The listener keeps a reference to the log and a copy of the tag, so the log must outlive the
// dispatches. A higher priority runs earlier within one node.
void logTo(Log& log, rt::EventDispatcher* d, const std::string& tag, bool capture, int prio = 0) {
  d->addEventListener(
      "ping", [&log, tag](Event&) { log.push_back(tag); }, capture, prio);
}

struct OrderCase {
  bool bubbles;
  Log expected;
};

class DispatchOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DispatchOrder, CaptureTargetBubbleByPriority) {
  Tree t;
  Log log;
  // The listeners are added in an order that differs from the expected one: mid's low priority
  // comes before its high one, and leaf-a before leaf-high. The two leaf listeners with equal
  // priority keep the order in which they were added.
  logTo(log, t.root.get(), "root-capture", true);
  logTo(log, t.mid.get(), "mid-capture-low", true, -1);
  logTo(log, t.mid.get(), "mid-capture-high", true, 5);
  logTo(log, t.leaf.get(), "leaf-a", false);
  logTo(log, t.leaf.get(), "leaf-high", false, 3);
  logTo(log, t.leaf.get(), "leaf-b", false);
  logTo(log, t.leaf.get(), "leaf-capture", true);  // a capture listener is not called at the target
  logTo(log, t.mid.get(), "mid-bubble", false);
  logTo(log, t.root.get(), "root-bubble", false);
  t.leaf->dispatchEvent(rt::make<Event>("ping", GetParam().bubbles));
  EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Phases, DispatchOrder,
                         ::testing::Values(OrderCase{true,
                                                     {"root-capture", "mid-capture-high", "mid-capture-low",
                                                      "leaf-high", "leaf-a", "leaf-b", "mid-bubble", "root-bubble"}},
                                           OrderCase{false,
                                                     {"root-capture", "mid-capture-high", "mid-capture-low",
                                                      "leaf-high", "leaf-a", "leaf-b"}}));

TEST(Dispatch, PhaseAndTargetsSeenByListeners) {
  Tree t;
  std::vector<std::pair<rt::EventPhase, rt::EventDispatcher*>> seen;
  // One callback serves all three registrations, so the recorded phase and current target show
  // which of them ran, while the target stays the leaf throughout.
  auto rec = [&](Event& e) {
    EXPECT_EQ(e.target(), t.leaf.get());
    seen.emplace_back(e.eventPhase(), e.currentTarget());
  };
  t.root->addEventListener("ping", rec, true);
  t.leaf->addEventListener("ping", rec);
  t.root->addEventListener("ping", rec);
  t.leaf->dispatchEvent(rt::make<Event>("ping", true));
  using P = rt::EventPhase;
  decltype(seen) want = {{P::Capturing, t.root.get()}, {P::AtTarget, t.leaf.get()}, {P::Bubbling, t.root.get()}};
  EXPECT_EQ(seen, want);
}

TEST(Dispatch, ListenerAddedDuringDispatchRunsFromTheNextOne) {
  Tree t;
  Log log;
  bool added = false;
  t.leaf->addEventListener("ping", [&](Event&) {
    log.push_back("first");
    // Without this guard each further dispatch would add another pair and the second expected log
    // would not hold.
    if (!added) {
      added = true;
      logTo(log, t.leaf.get(), "late-target", false);
      logTo(log, t.root.get(), "late-root", false);  // a node not reached yet
    }
  });
  t.leaf->dispatchEvent(rt::make<Event>("ping", true));
  // A node's listeners count as they stand when the dispatch gets to it. late-target is too late
  // for the leaf, which is already running, but root has not been reached, so late-root is heard
  // in this same dispatch.
  EXPECT_EQ(log, (Log{"first", "late-root"}));
  log.clear();
  t.leaf->dispatchEvent(rt::make<Event>("ping", true));
  EXPECT_EQ(log, (Log{"first", "late-target", "late-root"}));
}

TEST(Dispatch, ListenerRemovedDuringDispatchIsNotCalledLater) {
  Tree t;
  Log log;
  // The ids are captured by reference because the remover must be added first, to run first, and
  // the other two listeners do not exist yet at that point.
  rt::ListenerId later = 0, onRoot = 0;
  t.leaf->addEventListener("ping", [&](Event&) {
    log.push_back("remover");
    t.leaf->removeEventListener(later);
    t.root->removeEventListener(onRoot);
  });
  later = t.leaf->addEventListener("ping", [&](Event&) { log.push_back("later"); });
  onRoot = t.root->addEventListener("ping", [&](Event&) { log.push_back("root"); });
  t.leaf->dispatchEvent(rt::make<Event>("ping", true));
  // The removal takes effect at once, both for the next listener on the running node and for a
  // node still ahead on the path.
  EXPECT_EQ(log, Log{"remover"});
  EXPECT_FALSE(t.root->hasEventListener("ping"));
}

TEST(Dispatch, NonBubblingEventIsHeardOnlyByCaptureOnAncestors) {
  Tree t;
  int capture = 0, plain = 0;
  t.root->addEventListener(
      "game", [&](Event&) { ++capture; }, true);
  t.root->addEventListener(
      "game", [&](Event&) { ++plain; }, false);
  // The way down to the target happens for every event; only the way back up depends on the
  // bubbles flag.
  t.leaf->dispatchEvent(rt::make<Event>("game", false));
  EXPECT_EQ(capture, 1);
  EXPECT_EQ(plain, 0);
}

struct StopCase {
  const char* name;
  const char* stopAt;  // tag of the listener that stops
  bool immediate;
  Log expected;
};

// A plain stop lets the remaining listeners of the current node finish and only cuts off later
// nodes. The immediate form also drops the rest of the current node, which is why leaf-2 is
// missing in one of the two leaf-1 cases.
class Stopping : public ::testing::TestWithParam<StopCase> {};

TEST_P(Stopping, StopsWhereAsked) {
  Tree t;
  Log log;
  const StopCase& c = GetParam();
  auto add = [&](rt::EventDispatcher* d, std::string tag, bool capture) {
    d->addEventListener(
        "ping",
        [&log, &c, tag](Event& e) {
          log.push_back(tag);
          // tag is a std::string, so this compares the characters and not the pointers.
          if (tag == c.stopAt) c.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        },
        capture);
  };
  add(t.root.get(), "root-capture", true);
  add(t.mid.get(), "mid-capture", true);
  add(t.leaf.get(), "leaf-1", false);
  add(t.leaf.get(), "leaf-2", false);
  add(t.mid.get(), "mid-bubble-1", false);
  add(t.mid.get(), "mid-bubble-2", false);
  add(t.root.get(), "root-bubble", false);
  t.leaf->dispatchEvent(rt::make<Event>("ping", true));
  EXPECT_EQ(log, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Stopping,
    ::testing::Values(
        StopCase{"capture", "root-capture", false, {"root-capture"}},
        StopCase{"target finishes the node", "leaf-1", false, {"root-capture", "mid-capture", "leaf-1", "leaf-2"}},
        StopCase{"target immediate", "leaf-1", true, {"root-capture", "mid-capture", "leaf-1"}},
        StopCase{"bubble finishes the node",
                 "mid-bubble-1",
                 false,
                 {"root-capture", "mid-capture", "leaf-1", "leaf-2", "mid-bubble-1", "mid-bubble-2"}},
        StopCase{"bubble immediate",
                 "mid-bubble-1",
                 true,
                 {"root-capture", "mid-capture", "leaf-1", "leaf-2", "mid-bubble-1"}}));

// The two methods add 1 and 100, so a single number tells how often each of them ran.
struct Handler : rt::Object {
  int calls = 0;
  void onPing(Event&) { ++calls; }
  void onOther(Event&) { calls += 100; }
};

TEST(Dispatch, MemberListenerHasIdentity) {
  auto s = rt::make<Sprite>();
  auto h = rt::make<Handler>();
  rt::ListenerId a = s->addEventListener("ping", h.get(), &Handler::onPing);
  rt::ListenerId b = s->addEventListener("ping", h.get(), &Handler::onPing);
  // The same object, method and phase count as one listener: the second add returns the first id
  // and does not register anything new. Lambdas have no such identity, so they are removed by id.
  EXPECT_EQ(a, b);
  rt::ListenerId c = s->addEventListener("ping", h.get(), &Handler::onPing, true);  // other phase
  EXPECT_NE(a, c);
  s->addEventListener("ping", h.get(), &Handler::onOther);
  s->dispatchEvent("ping");
  // One call of each method gives 1 + 100. A duplicate would have made it 102, and so would the
  // capture listener, which is not called at the target.
  EXPECT_EQ(h->calls, 101);
  s->removeEventListener("ping", h.get(), &Handler::onPing);
  s->dispatchEvent("ping");
  // Only onOther is left to run, so the count goes from 101 to 201.
  EXPECT_EQ(h->calls, 201);
  s->removeEventListener("ping", h.get(), &Handler::onOther);
  s->dispatchEvent("ping");
  EXPECT_EQ(h->calls, 201);
}

TEST(Dispatch, MemberListenerOfDeadObjectIsNotCalled) {
  auto s = rt::make<Sprite>();
  auto h = rt::make<Handler>();
  s->addEventListener("ping", h.get(), &Handler::onPing);
  // This drops the test's only reference to the handler while its listener has not been removed.
  // The check is simply that the dispatch comes back.
  h.reset();
  s->dispatchEvent("ping");  // must not touch the dead handler
  SUCCEED();
}

TEST(Dispatch, DispatcherDroppedInsideItsOwnDispatch) {
  // Taken before the block so that objects living outside it cancel out. The same count after the
  // block shows that everything made inside was released.
  int base = rt::live::total();
  {
    Tree t;
    auto holder = std::make_shared<Ref<Sprite>>(t.leaf);
    bool after = false;
    // The listener shares the holder and not a Ref of its own to the leaf, which would keep the
    // leaf alive through its own listener. After the parent and the holder have let go, the local
    // Ref is the last one here, and it ends with this call.
    t.leaf->addEventListener("ping", [holder](Event&) {
      Ref<Sprite> leaf = *holder;
      leaf->parent()->removeChild(leaf.get());
      holder->reset();
    });
    t.leaf->addEventListener("ping", [&after](Event&) { after = true; });
    t.root->addEventListener("ping", [](Event& e) { EXPECT_NE(e.target(), nullptr); });
    // A plain pointer adds no reference, so once t.leaf is reset only the dispatch itself can
    // carry the leaf through to its second listener and on to root.
    rt::Sprite* raw = t.leaf.get();
    t.leaf.reset();
    raw->dispatchEvent(rt::make<Event>("ping", true));
    EXPECT_TRUE(after);
  }
  EXPECT_EQ(rt::live::total(), base);
}

TEST(Dispatch, BusForgottenInsideItsOwnDispatchFinishesSafely) {
  int base = rt::live::total();
  {
    Ref<rt::EventDispatcher> bus = rt::make<rt::EventDispatcher>();
    int later = 0;
    // bus is captured by reference, so the reset empties the test's own variable. A captured copy
    // would make the bus own itself through its listener.
    bus->addEventListener("hide", [&bus](Event&) { bus.reset(); });  // the last owner lets go
    bus->addEventListener("hide", [&later](Event&) { ++later; });
    rt::EventDispatcher* raw = bus.get();
    // Nobody prevented the default, so the result is true although the bus lost its owner on the
    // way.
    EXPECT_TRUE(raw->dispatchEvent("hide"));
    EXPECT_EQ(later, 1);  // the dispatch runs to its end on the pinned bus
    EXPECT_FALSE(bus);
  }
  EXPECT_EQ(rt::live::total(), base);
}

TEST(Dispatch, RemovingTheSubtreeDoesNotShortenThePath) {
  Tree t;
  Log log;
  t.leaf->addEventListener("ping", [&](Event&) {
    log.push_back("leaf");
    // The path was fixed before the first listener ran, so mid and root still hear the event after
    // mid has been cut off from root.
    t.root->removeChild(t.mid.get());
  });
  logTo(log, t.mid.get(), "mid", false);
  logTo(log, t.root.get(), "root", false);
  t.leaf->dispatchEvent(rt::make<Event>("ping", true));
  EXPECT_EQ(log, (Log{"leaf", "mid", "root"}));
  EXPECT_EQ(t.mid->parent(), nullptr);
}

TEST(Dispatch, PreventDefaultOnlyWhenCancelable) {
  auto s = rt::make<Sprite>();
  s->addEventListener("ping", [](Event& e) { e.preventDefault(); });
  // The flags after the type are bubbles and cancelable. preventDefault has no effect on an event
  // that is not cancelable, so dispatchEvent still returns true; it returns false only in the
  // second call.
  EXPECT_TRUE(s->dispatchEvent(rt::make<Event>("ping", false, false)));
  EXPECT_FALSE(s->dispatchEvent(rt::make<Event>("ping", false, true)));
}

}  // namespace
