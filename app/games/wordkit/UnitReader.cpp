/*
 * Cuts a decoded unit file into pieces and hands each to its library's parse(). A piece that
 * parses to null is skipped, so one bad record does not stop the rest. File order is kept
 * throughout.
 */
#include "games/wordkit/UnitReader.h"

#include "games/wordkit/Text.h"

namespace games::wordkit {

std::vector<rt::Ref<word::WordVO>> UnitReader::readWords(const std::string& text, const std::string& soundUrlBase) {
  std::vector<rt::Ref<word::WordVO>> out;
  for (const std::string& line : Text::split(Text::trim(text), "\r\n")) {
    if (line.empty()) continue;
    if (auto vo = word::WordVO::parse(line, soundUrlBase)) out.push_back(vo);
  }
  return out;
}

std::vector<rt::Ref<sentence::WordVO>> UnitReader::readSentences(const std::string& text,
                                                                 const std::string& soundUrlBase) {
  std::vector<rt::Ref<sentence::WordVO>> out;
  for (const std::string& line : Text::split(text, "\r\n")) {
    // A line of blanks passes this test, but parse() trims it to one field and returns null.
    if (line.empty()) continue;
    if (auto vo = sentence::WordVO::parse(line, soundUrlBase)) out.push_back(vo);
  }
  return out;
}

std::vector<UnitReader::Group> UnitReader::readCharacters(const std::string& text, const std::string& soundUrlBase) {
  std::vector<Group> out;
  // With "A\r\n\r\nB" the cut leaves "\nB"; the trim below removes that leftover line feed.
  for (const std::string& piece : Text::split(text, "\r\n\r")) {
    Group g;
    for (const std::string& part : Text::split(Text::trim(piece), "[$]")) {
      if (part.empty()) continue;
      if (auto vo = character::WordVO::parse(part, soundUrlBase)) g.push_back(vo);
    }
    if (!g.empty()) out.push_back(std::move(g));
  }
  return out;
}

std::vector<UnitReader::Group> UnitReader::validGroups(const std::vector<Group>& groups) {
  std::vector<Group> out;
  // Larger groups are dropped whole, not shortened; the input list stays as it was.
  for (const Group& g : groups)
    if (!g.empty() && g.size() <= MAX_GROUP) out.push_back(g);
  return out;
}

}  // namespace games::wordkit
