/*
 * Drives the game from launch to its end scene by stepping frames and asking the scene manager
 * which scene stands. play() and end() give null while another kind of scene stands, so the
 * waiting loops use them as stop conditions. toPlay goes on into toOpen when the count-in is
 * wanted.
 */
#include "MizzardTest.h"

#include "framework/Framework.h"
#include "games/mizzard/Kva_mizzard.h"
#include "games/mizzard/SceneCover.h"
#include "testkit/FlyingLabels.h"

namespace mzdtest {

framework::display::ui::UISceneBase* PlayFixture::scene() { return framework::manager::SceneManager::I()->scene(); }
games::mizzard::SceneGame* PlayFixture::play() { return dynamic_cast<games::mizzard::SceneGame*>(scene()); }
games::mizzard::SceneEnd* PlayFixture::end() { return dynamic_cast<games::mizzard::SceneEnd*>(scene()); }

void PlayFixture::toPlay(std::uint64_t seed, bool countIn, const std::string& que) {
  // Seeded before the launch, so that what the launch draws at random already follows the seed.
  runtime.seed(seed);
  host->launch(rt::make<games::mizzard::Kva_mizzard>(), que);
  auto* cover = dynamic_cast<games::mizzard::SceneCover*>(scene());
  ASSERT_NE(cover, nullptr);
  tapObject(cover->start_btn->content.get());
  for (int i = 0; i < 10 && !play(); ++i) frames(1);
  ASSERT_NE(play(), nullptr);
  if (countIn) toOpen();
}

void PlayFixture::toEnd() {
  for (int i = 0; i < 24 * 30 && !end(); ++i) frames(1);
  ASSERT_NE(end(), nullptr);
}

void PlayFixture::toOpen() {
  for (int i = 0; i < 24 * 20 && play() && !(play()->answerOpen() && framework::manager::GameManager::I()->canClick);
       ++i)
    frames(1);
  ASSERT_TRUE(play() && play()->answerOpen());
}

std::vector<int> PlayFixture::flyLabels() {
  std::vector<int> out;
  if (!play()) return out;
  for (auto* f : testkit::scoreLabels(*play()->content)) out.push_back(f->data().toInt());
  return out;
}

}  // namespace mzdtest
