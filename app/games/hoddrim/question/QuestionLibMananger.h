#pragma once
// Loads the question cell's questions for the game's book: the unit catalogue
// "list/list.xml" of the question folder once, then a few unit files of the
// book's term, into GameSingleton's question list.
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/utils/Singleton.h"
#include "games/wordkit/BookVO.h"
#include "rt/core/Value.h"

namespace games::hoddrim::question {

class QuestionLibMananger : public rt::Object, public framework::utils::Singleton<QuestionLibMananger> {
 public:
  static inline const std::string CATALOGUE = "list/list.xml";
  static constexpr int FIRST_UNITS = 3;
  static constexpr int LATER_UNITS = 1;

  struct Unit {
    std::string path;  // version/subject/grade/term/enName
    std::string name;
  };
  using Term = std::vector<Unit>;
  // Positions from 0: versions, subjects, grades, terms.
  std::vector<std::vector<std::vector<std::vector<Term>>>> tree;

  // rHand() when at least one question was loaded, else fHand(); exactly once.
  void load(std::function<void()> rHand, std::function<void()> fHand);
  bool catalogueRead() const { return read_; }
  bool loading() const { return busy_; }
  // The units of the book's term (1-based positions), null when it has none there.
  const Term* termOf(const wordkit::BookVO& book) const;
  // The unit files of the latest load, in the order they were asked for.
  const std::vector<std::string>& chosen() const { return chosen_; }
  // A catalogue or file name that keeps the path inside its folder.
  static bool plainName(const std::string& s);
  // Takes the unit catalogue's tree from its document (names that would leave
  // their folder are no units).
  void readCatalogue(const pugi::xml_node& xml);

 private:
  void onCatalogue(const pugi::xml_node& xml);
  void choose(int n);
  void onUnit(const pugi::xml_node& xml, const rt::Value& param);
  void unitDone();
  void finish();

  bool read_ = false;
  bool busy_ = false;
  int serial_ = 0;
  int pending_ = 0;
  std::function<void()> rHand_;
  std::function<void()> fHand_;
  std::vector<std::string> chosen_;
};

}  // namespace games::hoddrim::question
