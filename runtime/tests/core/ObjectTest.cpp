#include <gtest/gtest.h>

#include "rt/core/Object.h"
#include "rt/events/EventDispatcher.h"

namespace {

struct Node : rt::EventDispatcher {
  rt::Weak<Node> self;
  int hits = 0;
  void on(rt::Event&) { ++hits; }
};

TEST(Object, WeakSeesObjectGoneAndRefCountsBalance) {
  int base = rt::live::total();
  rt::Weak<Node> w;
  {
    auto n = rt::make<Node>();
    w = n.get();
    EXPECT_EQ(w.get(), n.get());
    EXPECT_EQ(rt::live::count<Node>(), 1);
  }
  EXPECT_EQ(w.get(), nullptr);
  EXPECT_EQ(rt::live::total(), base);
}

// An object holding weak references to itself (a member listener on itself,
// or a Weak member) is destroyed cleanly.
TEST(Object, SelfWeakReferencesDuringDestruction) {
  int base = rt::live::total();
  {
    auto n = rt::make<Node>();
    n->self = n.get();
    n->addEventListener("x", n.get(), &Node::on);
    n->dispatchEvent("x");
    EXPECT_EQ(n->hits, 1);
  }
  EXPECT_EQ(rt::live::total(), base);
}

// A Ref taken inside a destructor does not destroy the object twice.
struct Pinner : rt::Object {
  ~Pinner() override { rt::Ref<Pinner> again(this); }
};

TEST(Object, RefTakenInDestructorIsHarmless) {
  int base = rt::live::total();
  { auto p = rt::make<Pinner>(); }
  EXPECT_EQ(rt::live::total(), base);
}

}  // namespace

namespace {

// A constructor that pins itself (as a dispatch inside a subtree being built
// does) must not free the object it is building.
struct SelfPinning : rt::EventDispatcher {
  SelfPinning() {
    rt::Ref<SelfPinning> pin(this);
    dispatchEvent("built");
  }
};

TEST(Object, RefTakenInConstructorDoesNotFreeTheObject) {
  int base = rt::live::total();
  {
    auto p = rt::make<SelfPinning>();
    EXPECT_EQ(p->refCount(), 1);
  }
  EXPECT_EQ(rt::live::total(), base);
}

}  // namespace
