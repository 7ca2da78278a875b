#pragma once
// The dice board race: the game root the shell makes for catalogue id 11.
#include <string>
#include <vector>

#include "framework/display/GameMain.h"

namespace games::hoddrim {

class Kva_hoddrim : public framework::display::GameMain {
 public:
  Kva_hoddrim();
  std::string className() const override { return "Kva_hoddrim"; }

  // A book in data ("book" with version, subject, grade, term) becomes the
  // question cell's book.
  void init(const std::string& jobPath = "", const std::string& quePath = "",
            const rt::Value& data = rt::Value()) override;

  // The sounds the race links.
  static const std::vector<std::string>& sounds();

 protected:
  void importSound() override;
  void startGame() override;
  void dropSingletons() override;
};

}  // namespace games::hoddrim
