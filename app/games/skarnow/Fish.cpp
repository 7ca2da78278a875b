/*
 * Moves a fish leftwards and handles its ways out. Status 1 swims, 2 is pushed back by retreat()
 * and returns to 1 when the tween ends, 3 shows smoke and disposes of the fish. A fish that gets
 * past the left edge dispatches ATTACK_DUDU with its power and is disposed of too. init() enters
 * it in the shared list, which shells search, and dispose() takes it out.
 */
#include "games/skarnow/Fish.h"

#include "framework/event/vo/ShowEffectVO.h"
#include "framework/utils/GameObjectPoor2.h"
#include "framework/utils/MyMaths.h"
#include "games/skarnow/EffectSmoke.h"
#include "games/skarnow/GameSingleton.h"

namespace games::skarnow {

using framework::display::ui::Skin;

const Fish::Kind& Fish::kind(int id) {
  static const Kind kinds[] = {{"skn.fish1", 70, 10, 10}, {"skn.fish2", 100, 20, 20}, {"skn.fish3", 180, 30, 30}};
  // An id outside 1 to 3 falls back to the first kind.
  return kinds[(id >= 1 && id <= 3) ? id - 1 : 0];
}

Fish::Fish(Skin skin, int id) : UIGameBase(std::move(skin)), id(id) {
  const Kind& k = kind(id);
  hp = k.hp;
  power = k.power;
  score = k.score;
}

void Fish::build() {
  UIGameBase::build();
  word_txt = framework::utils::create<framework::display::text::OneLineTxtItemCenter>(
      Skin(child<rt::DisplayObject>("word_txt")));
  st_mc = child<rt::MovieClip>("st_mc");
  // Without a hot area the whole fish is hit.
  hot_mc = optionalChild<rt::DisplayObject>("hot_mc");
  // Gives shells something to test in either case.
  if (!hot_mc) hot_mc = content;
  content->setMouseChildren(false);
  content->setMouseEnabled(false);
}

void Fish::init(int s, rt::Ref<wordkit::word::WordVO> w, const framework::data::Bounds& b) {
  speed = s;
  wordVO = std::move(w);
  bounds = b;
  // A reused fish may come back with its hp spent, so it is refilled from its kind.
  hp = kind(id).hp;
  word_txt->setText(wordVO ? wordVO->english : "");
  setStatus(1);
  list.push_back(rt::Ref<Fish>(this));
}

void Fish::setStatus(int v) {
  status_ = v;
  if (v == 1) {
    if (!pause_) st_mc->play();
    setUseUpdate(true);
  } else if (v == 2) {
    st_mc->stop();
    setUseUpdate(false);
  } else if (v == 3) {
    rt::Ref<Fish> self(this);
    // The position is read before dispose() takes the fish off the stage.
    auto vo = rt::make<framework::event::vo::ShowEffectVO>(framework::utils::classOf<EffectSmoke>(), position());
    dispatch(framework::event::GameEvent::SHOW_EFFECT, rt::Value(vo));
    dispose();
  }
}

void Fish::setPause(bool v) {
  pause_ = v;
  if (status_ == 1) v ? st_mc->stop() : st_mc->play();
}

void Fish::update() {
  if (pause_ || status_ != 1) return;
  setX(x() - speed);
  // Tested after the move: at speed 4, a fish at x -48 goes to -52 and is out.
  if (x() < -50) {
    rt::Ref<Fish> self(this);
    dispatch(GameSingleton::ATTACK_DUDU, rt::Value(power));
    dispose();
  }
}

void Fish::retreat(double rotation, double pw) {
  // Status 2 stops the swimming update, which would otherwise pull x against the tween.
  setStatus(2);
  // A retreating fish can be hit again; the new push starts from where the old one had got to.
  endTween();
  double r = framework::utils::MyMaths::aToR(rotation);
  rt::tween::Vars vars;
  // Rotation 0 with pw 40 moves it 40 to the right; -90 moves it 40 up.
  vars.props = {{rt::tween::Prop::X, x() + std::cos(r) * pw}, {rt::tween::Prop::Y, y() + std::sin(r) * pw}};
  vars.onComplete = guard(this, [this] {
    tween_.reset();
    setStatus(1);
  });
  tween_ = rt::tween::to(content.get(), 0.5, std::move(vars));
}

void Fish::endTween() {
  if (tween_) {
    // The member is given up before kill(), so tween_ no longer refers to a tween being ended.
    rt::Ref<rt::tween::Tween> t = std::move(tween_);
    t->kill();
  }
}

void Fish::dispose() {
  // Removal from the list may drop the last other reference, and the steps below still need the
  // fish.
  rt::Ref<Fish> self(this);
  framework::utils::MyMaths::deleteInAry(list, self);
  endTween();
  st_mc->stop();
  setUseUpdate(false);
  if (content && content->parent()) content->parent()->removeChild(content.get());
  // Handed back with its id, since fish of different kinds have different skins.
  framework::utils::GameObjectPoor2::disposeObject(self, rt::Value(id));
}

void Fish::destory() {
  if (destored) return;
  // Ends the tween first, as it moves the content that is about to be taken down.
  endTween();
  st_mc->stop();
  word_txt->destory();
  UIGameBase::destory();
}

}  // namespace games::skarnow
