// The shipped entry class table: the games that are part of the app, by id.
#include <gtest/gtest.h>

#include "kva/IKvaGame.h"
#include "shell/com/manager/LoadGameManager.h"

namespace {

using shell::com::manager::LoadGameManager;

// Checks the table that turns a game type and an id into a factory for the game's root object.
// Under type 2 the ids 1 to 13 each give a named class, while 0 and 14, just outside that range,
// give none.
struct EntryCase {
  int id;
  const char* cls;  // null: an id without an entry class
};

class EntryTable : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryTable, EachIdMakesItsBuiltInClass) {
  // The result points to a callable and is null for an unknown id, so it is tested before it is
  // called.
  const auto* make = LoadGameManager::I().entryClass(2, GetParam().id);
  if (!GetParam().cls) {
    EXPECT_EQ(make, nullptr);
    return;
  }
  ASSERT_NE(make, nullptr);
  // Both roots are held together, so different addresses prove two separate objects.
  rt::Ref<rt::DisplayObject> a = (*make)(), b = (*make)();
  EXPECT_EQ(a->className(), GetParam().cls);
  EXPECT_NE(dynamic_cast<kva::IKvaGame*>(a.get()), nullptr);
  EXPECT_NE(a.get(), b.get()) << "a new root on every launch";
  EXPECT_EQ(a->parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, EntryTable,
    ::testing::Values(EntryCase{1, "Kva_frondel"}, EntryCase{2, "Kva_vorpley"}, EntryCase{3, "Kva_wobbin"},
                      EntryCase{4, "Kva_zintar"}, EntryCase{5, "Kva_mizzard"}, EntryCase{6, "Kva_nubbick"},
                      EntryCase{7, "Kva_tamberly"}, EntryCase{8, "Kva_quillop"}, EntryCase{9, "Kva_glenquist"},
                      EntryCase{10, "Kva_gorrimay"}, EntryCase{11, "Kva_hoddrim"}, EntryCase{12, "Kva_skarnow"},
                      EntryCase{13, "Kva_plinket"}, EntryCase{0, nullptr}, EntryCase{14, nullptr}));

TEST(EntryTableTypes, AnotherGameTypeHasNoEntryClass) {
  // Id 12 has a class under type 2, so null here is due to the type alone.
  EXPECT_EQ(LoadGameManager::I().entryClass(1, 12), nullptr);
  EXPECT_EQ(LoadGameManager::I().entryClass(3, 12), nullptr);
}

}  // namespace
