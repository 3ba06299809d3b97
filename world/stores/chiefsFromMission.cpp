// Building the ground-column store from the "[Chiefs]" section of a mission file
// and the road section of each column, for when "chiefs.dat" is missing.
#include <algorithm>
#include <memory>

#include "platform/console.h"
#include "platform/numberText.h"
#include "platform/programExit.h"
#include "world/core/textLines.h"
#include "world/missionFile/missionLines.h"
#include "world/missionFile/missionSections.h"
#include "world/stores/chiefStore.h"
#include "world/stores/rememberedAnswers.h"

namespace {

using missionLines = textView;

std::string classOf(const std::string& category) {
  if (category == "Armor") return "tank";
  if (category == "Vehicle") return "vehiclect";
  if (category == "Ship") return "ship";
  if (category == "Train") return "train";
  return noString;
}

std::string sideOf(const std::string& name, const std::string& country, const std::string& model) {
  if (country == "de" || country == "it") return "blue";
  if (country == "gb" || country == "us") return "red";
  const std::string subject = "column " + name;
  if (const std::string* answered = rememberedAnswers::side(subject)) return *answered;
  console& dialogue = console::active();
  dialogue.print("\n\nIt's unknown to which side " + model + " belongs.\n" +
                 "Please enter \"red\" or \"blue\"\n");
  const std::string answer = dialogue.readWord();
  const std::string side = answer.empty() ? noString : answer;
  rememberedAnswers::rememberSide(subject, side);
  return side;
}

// Removes everything up to and including the first blank; nothing remains without one.
std::string afterFirstBlank(const std::string& text) {
  const std::size_t blank = text.find(' ');
  return blank == std::string::npos ? std::string() : text.substr(blank + 1);
}

bool isEmptyOrFewBlanks(const std::string& text) {
  return text.size() <= 3 && text.find_first_not_of(' ') == std::string::npos;
}

struct unitsAndParameters {
  int units = 1;
  std::string parameters = noString;
};

// From a line with "num_units": the count behind the keyword, and the text behind
// it when it starts with a backslash where the mission builder puts one.
unitsAndParameters fromNumUnits(const std::string& line) {
  unitsAndParameters result;
  const std::string tail = line.substr(line.find("num_units"));
  const std::size_t blank = tail.find(' ');
  const std::string rest = blank == std::string::npos ? std::string() : tail.substr(blank + 1);
  result.units = parseInt(rest);
  if (blank != std::string::npos && rest.size() > blank + 2 && rest[blank + 2] == '\\') {
    result.parameters = rest.substr(blank + 2);
  }
  return result;
}

// From any other line: what follows the name, the category and model, and the country.
unitsAndParameters fromLineTail(const std::string& line) {
  unitsAndParameters result;
  std::string rest = line.size() > 2 ? line.substr(2) : std::string();
  for (int word = 0; word < 3; ++word) rest = afterFirstBlank(rest);
  if (!isEmptyOrFewBlanks(rest)) result.parameters = rest;
  return result;
}

std::string roadHeader(const std::string& name) { return "[" + name + "_Road]"; }

// A mission line that asks for more of `what` than a column can hold ends the program.
[[noreturn]] void tooMany(const std::string& what, const std::string& subject, const std::string& missionFile) {
  console& dialogue = console::active();
  dialogue.print("\n\n The number of " + what + " for " + subject + "\n" +
                 "is excessive. Please, edit the mission " + missionFile + "\n" +
                 "in the Full Misssion Builder and reduce the number \n" + "of " + what + "!\n\n");
  dialogue.print("\n\nPress 'c' and then ENTER to continue!\n");
  dialogue.readUntilC();
  dialogue.print("\n\n");
  endProgram(1);
}

[[noreturn]] void tooManyWaypoints(const std::string& header, const std::string& missionFile) {
  tooMany("waypoints", header, missionFile);
}

}  // namespace

void chiefStore::buildFromMission(const std::string& missionFile) {
  const missionLines lines(cachedTextLines(missionFile));

  int start = -1;
  int end = -1;
  for (int i = 0; i < lines.count(); ++i) {
    const std::string& line = lines.at(i);
    if (lineContains(line, "[Chiefs]")) start = i + 1;
    if (lineContains(line, "_Road")) {
      end = i;
      break;
    }
  }
  if (start < 0 || end < 0) return;
  // The column lines end at the next section, whichever it is: another section
  // may stand between "[Chiefs]" and the roads.
  end = std::min(end, nextSectionHeader(lines, start));

  const int firstChief = names.count();
  for (int l = start; l < end; ++l) {
    const std::string& line = lines.at(l);
    if (!isColumnLine(line)) continue;
    std::string split = line;
    const std::size_t dot = split.find('.');
    if (dot != std::string::npos) split[dot] = ' ';
    textList<5> words;
    splitWords(split, words);
    auto word = [&words](int w) { return w < words.count() ? words.copyAt(w) : noString; };

    names.addCopy(word(0));
    const std::string cls = classOf(word(1));
    classes.addCopy(cls);
    models.addCopy(word(2));
    countries.addCopy(word(3));
    sides.addCopy(sideOf(word(0), word(3), word(2)));

    // A train is one unit; a count given on its line still wins.
    unitsAndParameters found;
    if (lineContains(line, "num_units")) {
      found = fromNumUnits(line);
    } else if (cls != "train") {
      found = fromLineTail(line);
    }
    if (found.units > unitCapacity) tooMany("units", word(0), missionFile);
    unitsLeft.addCopy(found.units);
    parameters.addCopy(found.parameters);
    backward.addCopy(false);
    turned.addCopy(false);
  }

  // A section's bounds carry over to the next column when its lines are not found.
  int first = 0;
  int last = 0;
  const sectionHeaders headers(lines, 0);
  for (int i = firstChief; i < names.count(); ++i) {
    const std::string header = roadHeader(names.copyAt(i));
    const int headerLine = headers.find(header);
    const bool headerFound = headerLine >= 0;
    if (headerFound) first = headerLine + 1;
    for (int l = first; l < lines.count(); ++l) {
      const std::string& line = lines.at(l);
      // A road ends at the next section header, the next column's road or any
      // other, so that a section after the last road ("[NPC]") gives it no points.
      if (isSectionHeader(line) || lineContains(line, "Stationary") || lineContains(line, "Buildings")) {
        last = l - 1;
        break;
      }
    }
    // A column without a road section has a road of no points.
    const int sectionLines = last - first + 1;
    if (!headerFound || sectionLines < 1 || sectionLines > road::capacity) {
      tooManyWaypoints(header, missionFile);
    }
    auto points = std::make_unique<road>();
    for (int l = first; l <= last; ++l) (*points)[l - first] = parseRoadLine(lines.at(l));
    roads.add(points.release());
  }
}
