// Building the air-group store from the air groups of a mission file, for when
// "planes.dat" is missing. What the mission does not say (aircraft data, sides)
// is asked at the console.
#include "platform/console.h"
#include "platform/numberText.h"
#include "world/core/textLines.h"
#include "world/missionFile/missionLines.h"
#include "world/missionFile/missionSections.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/rememberedAnswers.h"

namespace {

using missionLines = textView;

std::string trimmed(const std::string& text) {
  std::size_t from = 0;
  std::size_t to = text.size();
  while (from < to && isWhiteSpace(text[from])) ++from;
  while (to > from && isWhiteSpace(text[to - 1])) --to;
  return text.substr(from, to - from);
}

std::string orNoString(const std::string& text) { return text.empty() ? noString : text; }

// A list of air groups that ends before its first entry.
bool hasEmptyGroupList(const missionLines& lines) {
  for (int i = 0; i + 1 < lines.count(); ++i) {
    if (!lineContains(lines.at(i), "AirGroups")) continue;
    const std::string& next = lines.at(i + 1);
    if (lineContains(next, "Chief") || lineContains(next, "Stationary") || lineContains(next, "Building")) return true;
  }
  return false;
}

// Where a group's sections lie in the mission: its own section from its header
// line to the line before the next section header, and the lines of its waypoint
// section; -1 for a section the mission does not have.
struct groupSection {
  int header = -1;
  int end = -1;
  int firstWaypoint = -1;
  int lastWaypoint = -1;
};

groupSection findSection(const missionLines& lines, const sectionHeaders& headers, const std::string& name) {
  groupSection section;
  section.header = headers.find(sectionHeader(name));
  if (section.header >= 0) section.end = nextSectionHeader(lines, section.header + 1) - 1;
  const int waypoints = headers.find(sectionHeader(name, "_Way"));
  if (waypoints >= 0) {
    section.firstWaypoint = waypoints + 1;
    section.lastWaypoint = nextSectionHeader(lines, waypoints + 1) - 1;
  }
  return section;
}

std::string modelOf(const missionLines& lines, const groupSection& section) {
  if (section.header < 0) return noString;
  for (int i = section.header; i <= section.header + 6 && i < lines.count(); ++i) {
    const std::string& line = lines.at(i);
    if (!lineContains(line, "Aircraft")) continue;
    const std::size_t dot = line.find('.');
    return dot == std::string::npos ? noString : orNoString(trimmed(line.substr(dot + 1)));
  }
  return noString;
}

// The aircraft on a flight line: one more than the blanks from two past the first
// blank behind the indentation ('  Flight0 1 2 3' holds 3).
int aircraftOnFlightLine(const std::string& line) {
  const std::size_t blank = line.find(' ', 2);
  if (blank == std::string::npos) return 0;
  int blanks = 0;
  for (std::size_t i = blank + 2; i < line.size(); ++i) {
    if (line[i] == ' ') ++blanks;
  }
  return 1 + blanks;
}

// The first run of flight lines after the header.
int aircraftCount(const missionLines& lines, const groupSection& section) {
  if (section.header < 0) return 0;
  int sum = 0;
  bool inFlights = false;
  for (int i = section.header + 1; i <= section.end; ++i) {
    if (lineContains(lines.at(i), "Flight")) {
      sum += aircraftOnFlightLine(lines.at(i));
      inFlights = true;
    } else if (inFlights) {
      break;
    }
  }
  return sum;
}

// The first take-off or flight waypoint of the group's own waypoint section; when
// it has none, its first waypoint of whatever kind (a group may start on a cover
// point); (0, 0, 0) without any waypoint.
position startPoint(const missionLines& lines, const groupSection& section) {
  int first = -1;
  for (int i = section.firstWaypoint; section.firstWaypoint >= 0 && i <= section.lastWaypoint; ++i) {
    const std::string& line = lines.at(i);
    if (lineContains(line, "TAKEOFF") || lineContains(line, "NORMFLY")) return linePosition(line);
    if (first < 0 && line.find_first_not_of(" \t") != std::string::npos) first = i;
  }
  return first < 0 ? position(0, 0, 0) : waypointPosition(lines.at(first));
}

std::string sideOf(const std::string& name, const std::string& model) {
  // A name with markers of both sides counts as red.
  if (lineContains(name, "_RAF_") || lineContains(name, "USAF") || lineContains(name, "USN")) return "red";
  if (lineContains(name, "_LW_") || lineContains(name, "_RA_")) return "blue";
  const std::string subject = "air group " + name;
  if (const std::string* answered = rememberedAnswers::side(subject)) return *answered;
  console& dialogue = console::active();
  dialogue.print("\nIt isn't known for which side the plane " + model +
                 "\nis flying. Please type \"red\" or \"blue\"!\n\n");
  const std::string side = orNoString(dialogue.readWord());
  rememberedAnswers::rememberSide(subject, side);
  return side;
}

// Empty when the line has no word. The rest of the line is not split: one line
// may be looked at for several attributes.
std::string firstWord(const std::string& line) {
  std::size_t from = 0;
  while (from < line.size() && isWhiteSpace(line[from])) ++from;
  std::size_t to = from;
  while (to < line.size() && !isWhiteSpace(line[to])) ++to;
  return line.substr(from, to - from);
}

// An attribute line sets entry 0 (bare key) or the entry its key number names;
// the value starts a fixed distance past `mark`, as the key's length gives it.
void readAttribute(const std::string& line, const char* mark, std::size_t bareDistance,
                   std::array<std::string, airGroupRoster::attributeCapacity>& entries) {
  const int k = airGroupRoster::keyNumber(firstWord(line));
  std::size_t distance = bareDistance;
  int entry = 0;
  if (k >= 0 && k <= 9) {
    distance = bareDistance + 1;
    entry = k;
  } else if (k >= 10 && k < airGroupRoster::attributeCapacity) {
    distance = bareDistance + 2;
    entry = k;
  } else if (k != -1) {
    return;
  }
  const std::size_t at = line.find(mark);
  if (at == std::string::npos) return;
  const std::size_t from = at + distance;
  entries[entry] = orNoString(from < line.size() ? line.substr(from) : std::string());
}

void readFlightLine(const std::string& line, airGroupRoster& roster) {
  textList<12> words;
  splitWords(line, words);
  if (words.count() == 0) return;
  const int k = airGroupRoster::keyNumber(words.copyAt(0));
  if (k < 0 || k >= airGroupRoster::flightCapacity) return;
  for (int w = 1; w < words.count() && w <= airGroupRoster::slotsPerFlight; ++w) {
    roster.aircraft[k][w - 1] = words.copyAt(w);
  }
}

template <typename lineSet>
void addLine(lineSet& set, const std::string& line) {
  if (set.count >= lineSet::capacity) return;
  set.lines[set.count] = line;
  ++set.count;
}

// The mission's list of air groups: none when the mission has no list or one
// that ends before its first entry.
airGroupList groupListIn(const missionLines& lines) {
  if (hasEmptyGroupList(lines)) return airGroupList();
  for (int i = 0; i < lines.count(); ++i) {
    if (lineContains(lines.at(i), "AirGroups")) return findAirGroupList(lines, i);
  }
  return airGroupList();
}

}  // namespace

std::vector<std::string> airGroupStore::namesInMission(const std::string& missionFile) {
  const missionLines lines(cachedTextLines(missionFile));
  const airGroupList list = groupListIn(lines);
  std::vector<std::string> found;
  for (int i = list.first; i <= list.last; ++i) {
    const std::string name = groupNameOfListLine(lines.at(i));
    if (!name.empty()) found.push_back(name);
  }
  return found;
}

void airGroupStore::buildFromMission(const std::string& missionFile) {
  const missionLines lines(cachedTextLines(missionFile));
  const airGroupList list = groupListIn(lines);
  if (list.first > list.last) return;

  // The list: each line a name behind two characters of indentation. A line with
  // nothing behind them names no group and is passed over.
  const int firstGroup = names.count();
  for (int i = list.first; i <= list.last; ++i) {
    const std::string name = groupNameOfListLine(lines.at(i));
    if (!name.empty()) names.addCopy(name);
  }
  const sectionHeaders headers(lines, list.last + 1);

  for (int g = firstGroup; g < names.count(); ++g) {
    const std::string name = names.copyAt(g);
    const groupSection section = findSection(lines, headers, name);

    const std::string model = modelOf(lines, section);
    models.addCopy(model);
    if (model == noString) {
      // Nothing to ask about: the group keeps no aircraft data.
      ceilings.addCopy(0.0);
      radii.addCopy(0.0);
      classes.addCopy(noString);
    } else if (isKnownModel(model) != 0) {
      int known = 0;
      while (models.copyAt(known) != model) ++known;
      ceilings.addCopy(ceilings.copyAt(known));
      radii.addCopy(radii.copyAt(known));
      classes.addCopy(classes.copyAt(known));
    } else if (const aircraftAnswer* answered = rememberedAnswers::aircraftData(model)) {
      ceilings.addCopy(answered->ceiling);
      radii.addCopy(answered->radius);
      classes.addCopy(answered->type);
    } else {
      askPlaneData(model);
      rememberedAnswers::rememberAircraftData(model, {ceilings.copyAt(g), radii.copyAt(g), classes.copyAt(g)});
    }

    aircraftCounts.addCopy(aircraftCount(lines, section));
    const position start = startPoint(lines, section);
    startX.addCopy(start.x);
    startY.addCopy(start.y);
    sides.addCopy(sideOf(name, model));
    destroyed.addCopy(false);

    auto* roster = new airGroupRoster;
    auto* detonatorSet = new detonatorLines;
    auto* beltSet = new beltLines;
    std::string formation = noString;
    std::string callSign = noString;
    std::string weaponsLine = noString;
    if (section.header >= 0) {
      for (int i = section.header; i <= section.end; ++i) {
        if (lineContains(lines.at(i), "Flight")) ++roster->flightCount;
      }
      for (int i = section.header; i <= section.end; ++i) {
        const std::string& line = lines.at(i);
        if (lineContains(line, "Flight")) readFlightLine(line, *roster);
        if (lineContains(line, "Skill")) readAttribute(line, "ll", 3, roster->skill);
        if (lineContains(line, "Aging")) readAttribute(line, "ng", 3, roster->aging);
        if (lineContains(line, "Skin")) readAttribute(line, "n", 2, roster->skin);
        if (lineContains(line, "Serial")) readAttribute(line, "al", 3, roster->serial);
        // One line of each kind per group: the first.
        if (lineContains(line, "Formation") && formation == noString) formation = line;
        if (lineContains(line, "CallSign") && callSign == noString) callSign = line;
        if (lineContains(line, "Weapons") && weaponsLine == noString) weaponsLine = line;
        if (lineContains(line, "Detonator")) addLine(*detonatorSet, line);
        if (lineContains(line, "Belt")) addLine(*beltSet, line);
      }
    }
    formations.addCopy(formation);
    callSigns.addCopy(callSign);
    weapons.addCopy(weaponsLine);
    rosters.add(roster);
    detonators.add(detonatorSet);
    belts.add(beltSet);
  }
}
