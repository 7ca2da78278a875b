/*
 * Fills the game's question list from XML files, using a catalogue kept in memory and a random
 * choice among the units of the book's term. load() reaches choose() directly or by way of the
 * catalogue, each unit that ends calls unitDone(), and the last of them calls finish(), which
 * picks the callback to run. An unreadable catalogue or a term without units goes straight to
 * finish(). Reads carry the serial number of their load, so those of an earlier one are ignored.
 */
#include "games/hoddrim/question/QuestionLibMananger.h"

#include "framework/manager/GameController.h"
#include "framework/utils/Guarded.h"
#include "framework/utils/MyMaths.h"
#include "framework/vo/AppVO.h"
#include "games/hoddrim/GameSingleton.h"
#include "games/hoddrim/question/LoadXML.h"
#include "rt/codec/Xml.h"

namespace games::hoddrim::question {

using framework::manager::GameController;
using rt::codec::Xml;

// The dots are refused only as a whole name, the separators, colon and NUL anywhere in it: "unit1"
// and "a..b" pass, "..", "" and "x/y" don't.
bool QuestionLibMananger::plainName(const std::string& s) {
  if (s.empty() || s == "." || s == "..") return false;
  for (char c : s)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return true;
}

void QuestionLibMananger::load(std::function<void()> rHand, std::function<void()> fHand) {
  rt::Ref<QuestionLibMananger> self(this);
  rHand_ = std::move(rHand);
  fHand_ = std::move(fHand);
  busy_ = true;
  int serial = ++serial_;
  GameController::I()->showLoading();
  // With the catalogue in memory the choice is made inside this call, so a term without units runs
  // the callback before load() returns.
  if (read_) {
    choose(LATER_UNITS);
    return;
  }
  // A failed read leaves read_ false, so the next load() tries the catalogue again.
  LoadXML(framework::vo::AppVO::QUE_PATH + CATALOGUE,
          framework::utils::guard(this,
                                  [this, serial](const pugi::xml_node& xml, const rt::Value&) {
                                    if (serial_ == serial) onCatalogue(xml);
                                  }),
          framework::utils::guard(this, [this, serial] {
            if (serial_ == serial) finish();
          }));
}

void QuestionLibMananger::onCatalogue(const pugi::xml_node& xml) {
  readCatalogue(xml);
  choose(FIRST_UNITS);
}

void QuestionLibMananger::readCatalogue(const pugi::xml_node& xml) {
  tree.clear();
  for (const pugi::xml_node& v : Xml::children(xml, "version")) {
    // An element gets its place in the tree even if nothing is inside it, because termOf() finds
    // things by position and a skipped one would shift those after it.
    auto& version = tree.emplace_back();
    for (const pugi::xml_node& s : Xml::children(v, "subject")) {
      auto& subject = version.emplace_back();
      for (const pugi::xml_node& g : Xml::children(s, "grade")) {
        auto& grade = subject.emplace_back();
        for (const pugi::xml_node& t : Xml::children(g, "term")) {
          Term& term = grade.emplace_back();
          std::vector<std::string> parts = {Xml::attr(v, "a"), Xml::attr(s, "a"), Xml::attr(g, "a"), Xml::attr(t, "a")};
          for (const pugi::xml_node& u : Xml::children(t, "unit")) {
            // With "a" values 1, 2, 3, 1 and the enName "u5", the path becomes "1/2/3/1/u5".
            std::vector<std::string> all = parts;
            all.push_back(Xml::attr(u, "enName"));
            bool ok = true;
            std::string path;
            for (const std::string& p : all) {
              ok = ok && plainName(p);
              path += (path.empty() ? "" : "/") + p;
            }
            // A name that would lead out of its folder is not a unit.
            if (ok) term.push_back({path, Xml::text(u)});
          }
        }
      }
    }
  }
  read_ = true;
}

const QuestionLibMananger::Term* QuestionLibMananger::termOf(const wordkit::BookVO& b) const {
  // Book positions count from 1: position 1 is index 0, while 0 and size + 1 are both outside.
  auto in = [](int pos, std::size_t size) { return pos >= 1 && static_cast<std::size_t>(pos) <= size; };
  if (!in(b.version, tree.size())) return nullptr;
  const auto& v = tree[static_cast<std::size_t>(b.version - 1)];
  if (!in(b.subject, v.size())) return nullptr;
  const auto& s = v[static_cast<std::size_t>(b.subject - 1)];
  if (!in(b.grade, s.size())) return nullptr;
  const auto& g = s[static_cast<std::size_t>(b.grade - 1)];
  if (!in(b.term, g.size())) return nullptr;
  const Term& t = g[static_cast<std::size_t>(b.term - 1)];
  // A term without units counts as missing. choose() would otherwise start no read, and nothing
  // would bring the load to finish().
  return t.empty() ? nullptr : &t;
}

void QuestionLibMananger::choose(int n) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  const Term* term = termOf(g->bookVO);
  // Cleared before the term is checked, so that finish() judges by the questions of this load
  // alone.
  g->clearQuestions();
  chosen_.clear();
  if (!term) {
    finish();
    return;
  }
  std::vector<std::string> paths;
  for (const Unit& u : *term) paths.push_back(u.path);
  chosen_ = framework::utils::MyMaths::randomAry(paths, static_cast<std::size_t>(n));
  // "1/2/3/1/u5" becomes "list/1/2/3/1/u5.xml" under QUE_PATH.
  for (std::string& p : chosen_) p = framework::vo::AppVO::QUE_PATH + "list/" + p + ".xml";
  // Every read is counted before the first one can end.
  pending_ = static_cast<int>(chosen_.size());
  int serial = serial_;
  for (const std::string& url : chosen_) {
    LoadXML(url,
            framework::utils::guard(this,
                                    [this, serial](const pugi::xml_node& xml, const rt::Value& param) {
                                      if (serial_ == serial) onUnit(xml, param);
                                    }),
            framework::utils::guard(this,
                                    [this, serial] {
                                      // A unit that cannot be read still counts as done, or the
                                      // load would never end; questions from the other units are
                                      // kept.
                                      if (serial_ == serial) unitDone();
                                    }),
            url);
  }
}

void QuestionLibMananger::onUnit(const pugi::xml_node& xml, const rt::Value& param) {
  rt::Ref<GameSingleton> g = GameSingleton::I();
  for (const pugi::xml_node& q : Xml::children(xml, "que")) {
    rt::Ref<vo::QueVO> vo = vo::QueVO::parse(q, param.toText());
    // Entries that give no question, or one whose answers are all empty, are left out, so a unit
    // that was read may still add nothing.
    if (vo && !vo->allAnswersAreEmpty()) g->queList.push_back(vo);
  }
  unitDone();
}

void QuestionLibMananger::unitDone() {
  // With three units chosen, the third call takes pending_ from 1 to 0 and ends the load, in
  // whatever order they arrive.
  if (--pending_ <= 0) finish();
}

void QuestionLibMananger::finish() {
  rt::Ref<QuestionLibMananger> self(this);
  // A load ends once: later calls stop here, so its callbacks can't run a second time.
  if (!busy_) return;
  busy_ = false;
  ++serial_;  // nothing of this load counts any more
  pending_ = 0;
  GameController::I()->hideLoading();
  // Both callbacks are taken out and the members cleared before either runs, so a callback can
  // start a new load() without its handlers being wiped.
  auto r = std::move(rHand_);
  auto f = std::move(fHand_);
  rHand_ = nullptr;
  fHand_ = nullptr;
  // Success depends on the list and not on the reads: one question from one unit is enough.
  // exists() comes first so that I() is only asked for a game that is there.
  bool any = GameSingleton::exists() && !GameSingleton::I()->queList.empty();
  if (any) {
    if (r) r();
  } else if (f) {
    f();
  }
}

}  // namespace games::hoddrim::question
