// The kinetic list's settings: the items' class and skins.
#include "ListFixture.h"
#include "leaderboard/rankUI/utils/poor/ObjectPool.h"

namespace ranktest {
namespace {

using leaderboard::rankUI::ui::Skin;
using leaderboard::rankUI::ui::UIBase;
using leaderboard::rankUI::ui::UIClass;
using leaderboard::rankUI::ui::list::ListRegulation;
using leaderboard::rankUI::utils::poor::ObjectPool;

// Tells which skin it was made with: "-" for none, else the class or clip name.
class Skinned : public UIBase {
 public:
  Skinned() : madeWith("-") {}
  explicit Skinned(const Skin& s) : UIBase(s), madeWith(s.clip ? s.clip->name() : s.className) {}
  std::string madeWith;
};

class ListOptions : public List {
 protected:
  // Off the stage and gone, so that the next list takes the presses.
  void drop(rt::Ref<ListRegulation>& l) {
    host->stage().removeChild(l->content.get());
    l.reset();
  }
};

TEST_F(ListOptions, EachItemIsMadeWithItsSkinInOrderOfPrecedence) {
  struct Case {
    const char* what;
    unsigned total;
    bool defaultSkin;
    unsigned listed;  // skins in skinList
    std::vector<std::string> madeWith;
  };
  const Case cases[] = {
      {"no skin set", 4, false, 0, {"-", "-", "-", "-"}},
      {"a list shorter than the items", 4, false, 2, {"clip0", "clip1", "-", "-"}},
      {"fewer items than the window", 1, false, 3, {"clip0", "clip1", "clip2"}},
      {"the default skin before the list", 4, true, 2, std::vector<std::string>(4, "rank_board_item")},
  };
  for (const Case& c : cases) {
    ObjectPool::clear();
    std::vector<rt::Ref<rt::MovieClip>> clips;
    auto l = make(c.total, 3, 50, [&](ListRegulation& l) {
      l.itemClass = UIClass::of<Skinned>();
      if (c.defaultSkin) l.defaultSkin = Skin("rank_board_item");
      for (unsigned i = 0; i < c.listed; ++i) {
        clips.push_back(rt::make<rt::MovieClip>());
        clips.back()->setName("clip" + std::to_string(i));
        l.skinList.push_back(Skin(clips.back()));
      }
    });
    ASSERT_EQ(l->itemList.size(), c.madeWith.size()) << c.what;
    std::vector<UIBase*> made;
    for (std::size_t i = 0; i < c.madeWith.size(); ++i) {
      auto* item = dynamic_cast<Skinned*>(l->itemList[i].get());
      ASSERT_NE(item, nullptr) << c.what;
      EXPECT_EQ(item->madeWith, c.madeWith[i]) << c.what << " " << i;
      if (i < clips.size() && !c.defaultSkin) {
        EXPECT_EQ(item->content, clips[i]) << "wrapped in place";
      }
      if (c.defaultSkin) {
        EXPECT_NE(item->getChildByName("name_txt"), nullptr) << "the library's skin";
      }
      made.push_back(item);
    }
    l->initItem();
    for (std::size_t i = 0; i < made.size(); ++i)
      EXPECT_EQ(l->itemList[i].get(), made[i]) << c.what << ": a rebuild takes item " << i << " back from the pool";
    l->reset();
    EXPECT_EQ(ObjectPool::count<Skinned>(), made.size()) << c.what;
    for (UIBase* item : made) EXPECT_EQ(item->parent(), nullptr) << c.what;
    drop(l);
  }
}

}  // namespace
}  // namespace ranktest
