#pragma once
// Plays the cut-scenes of the race in the play scene's container, one cut-scene
// object per clip name, kept while the player lives.
#include <functional>
#include <map>
#include <string>

#include "games/hoddrim/display/Movie.h"
#include "rt/display/DisplayObjectContainer.h"

namespace games::hoddrim::manager {

class MovieManager : public rt::Object {
 public:
  static constexpr bool IS_LOAD = false;
  static rt::Ref<MovieManager> I();
  // Destroys every cached cut-scene and forgets the player.
  static void destory();
  static bool exists();

  rt::Weak<rt::DisplayObjectContainer> container;

  // arr: [clip name, caption]; callback runs once the animation has run.
  void loadMovie(const rt::Value& arr, std::function<void()> callback = nullptr);
  std::size_t cached() const { return movies_.size(); }
  display::Movie* last() const { return last_.get(); }

 private:
  void teardown();
  std::map<std::string, rt::Ref<display::Movie>> movies_;
  rt::Ref<display::Movie> last_;
  std::string name_;
  std::string msg_;
  std::function<void()> callback_;
};

}  // namespace games::hoddrim::manager
