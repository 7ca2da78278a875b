// Pictures for a look by eye that the real app rarely shows at once: every
// event's cut-scene mid-way, each figure's piece, and the question box with a
// picture question before and after a wrong answer.
#include "HoddrimTest.h"
#include "framework/Framework.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/manager/DiceGameManager.h"
#include "games/hoddrim/question/BoxQuestion.h"
#include "games/hoddrim/question/QuestionLibMananger.h"
#include "rt/assets/Library.h"
#include "rt/render/CairoRenderer.h"

namespace hdmtest {
namespace {

using namespace games::hoddrim;

class LookTest : public HoddrimTest {
 protected:
  // Draws the whole stage as it stands now, so the state to be seen has to be reached before the
  // call. A failed assert leaves only this helper; the test that called it runs on.
  void shot(const std::string& name) {
    rt::CairoRenderer r(1024, 768);
    r.render(stage());
    ASSERT_TRUE(r.writePng((std::string(HODDRIM_OUT) + "/" + name + ".png").c_str()));
  }
};

TEST_F(LookTest, EveryEventsCutSceneMidWay) {
  auto sheet = rt::make<rt::Sprite>();
  stage().addChild(sheet);
  sheet->graphics().beginFill(0x9BD770);
  sheet->graphics().drawRect(0, 0, 1024, 768);
  // One clip of each event, figure 4 where the clip shows the figure.
  std::vector<int> types = {2, 3, 4};
  for (int t = 11; t <= 24; ++t) types.push_back(t);
  for (std::size_t i = 0; i < types.size(); ++i) {
    auto clip = rt::assets::Library::createClip("hdm.movie" + GameSingleton::getMovieInfo(4, types[i]).url);
    ASSERT_TRUE(clip);
    clip->gotoAndStop(24);
    clip->setScaleX(0.3);
    clip->setScaleY(0.3);
    // Five clips to a row: the last of the 17, index 16, has 16 % 5 = 1 and 16 / 5 = 3, so it
    // stands at x 305, y 600. The row division has to stay whole-numbered, so it is done before
    // the cast.
    clip->setX(100 + static_cast<double>(i % 5) * 205);
    clip->setY(90 + static_cast<double>(i / 5) * 170);
    sheet->addChild(clip);
  }
  for (int id = 1; id <= 7; ++id) {
    auto piece = rt::assets::Library::createClip("hdm.player" + std::to_string(id));
    // The seven pieces stand at x 650 to 950, to the right of the two clips in the last row.
    piece->setX(600 + id * 50.0);
    piece->setY(700);
    piece->setScaleX(1.2);
    piece->setScaleY(1.2);
    sheet->addChild(piece);
  }
  shot("hoddrim_movies");
}

TEST_F(LookTest, TheQuestionBox) {
  host->launch(rt::make<framework::display::GameMain>());
  GameSingleton::I()->bookVO = {1, 1, 1, 1};
  framework::vo::AppVO::QUE_PATH = "lib2/que/";
  runtime.seed(2);
  bool loaded = false;
  question::QuestionLibMananger::I()->load([&] { loaded = true; }, nullptr);
  ASSERT_TRUE(until([&] { return loaded; }));
  // The first pass through the questions follows list order, so whatever stands first here is what
  // the box shows. A stable partition keeps the order within both groups.
  auto& list = GameSingleton::I()->queList;
  // A question with a picture first.
  std::stable_partition(list.begin(), list.end(), [](auto& q) { return !q->img.empty(); });
  GameVO::I()->playerList.push_back(rt::make<PlayerVO>(1, PlayerVO::TYPE_PLAYER));
  manager::DiceGameManager::I()->step = 0;
  framework::manager::GameController::I()->showBox<question::BoxQuestion>(
      rt::Value(rt::Callback([](const rt::Value&) {})));
  auto* box = dynamic_cast<question::BoxQuestion*>(framework::manager::BoxManager::I()->box());
  ASSERT_NE(box, nullptr);
  // The answers appear some frames after the box does, and the search below accepts only visible
  // ones.
  ASSERT_TRUE(until([&] { return box->item->answersShown(); }));
  question::AnswerItem* wrong = nullptr;
  // There is no break, so the last visible wrong answer is the one tapped.
  for (auto& a : box->item->itemList)
    if (a->visible() && a->text() != box->item->que()->ans) wrong = a.get();
  ASSERT_NE(wrong, nullptr);
  tapObject(wrong->content.get());
  shot("hoddrim_question");
  tapObject(box->ok_btn);
  frames(12);
  tapObject(box->look_btn);
  frames(24);
  shot("hoddrim_question_look");
  // The participant and the turn set above live in these singletons and not in the fixture, so the
  // test ends them itself.
  GameVO::destory();
  manager::DiceGameManager::destory();
}

}  // namespace
}  // namespace hdmtest
