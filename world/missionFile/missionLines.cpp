#include "world/missionFile/missionLines.h"

#include "world/core/textLines.h"
#include "world/missionFile/lineCursor.h"

namespace {

// Words 2 to 4 of an indented line: past the first blank from the third character.
position wordsTwoToFour(const std::string& line) {
  lineCursor cursor(line);
  cursor.stepFrom(2);
  const double x = cursor.readNumber();
  cursor.step();
  const double y = cursor.readNumber();
  cursor.step();
  const double z = cursor.readNumber();
  return position(x, y, z);
}

position wordsFourToSix(const std::string& line) {
  lineCursor cursor(line);
  cursor.stepFrom(2);
  cursor.step();
  cursor.step();
  const double x = cursor.readNumber();
  cursor.step();
  const double y = cursor.readNumber();
  cursor.step();
  const double z = cursor.readNumber();
  return position(x, y, z);
}

// What follows the last number read, from its first blank on, when it holds two
// blanks in a row; "NoString" otherwise. The mission builder puts two blanks
// before a road point's parameters, and both belong to the tail; the writer puts
// one blank more before the tail it writes into the state and mission, which
// does not: a tail that begins with three blanks or more loses one, so that a road
// read back from a written state has the tail it was written with, however often
// it is read and written again.
std::string tailFrom(const lineCursor& cursor) {
  const std::string rest = cursor.rest();
  if (!lineContains(rest, "  ")) return noString;
  const std::string tail = rest.substr(rest.find(' '));
  return tail.compare(0, 3, "   ") == 0 ? tail.substr(1) : tail;
}

}  // namespace

position linePosition(const std::string& line) {
  position result(0, 0, 0);
  if (lineContains(line, "TAKEOFF") || lineContains(line, "NORMFLY") || lineContains(line, "HUNTING")) {
    result = wordsTwoToFour(line);
  }
  const bool facilityMarker = lineContains(line, "Fordson_N") || lineContains(line, "Unic_P107");
  const bool artilleryOrRadar = lineContains(line, "Artillery") || lineContains(line, "Radar");
  if ((lineContains(line, "Bicycle") || lineContains(line, "Stationary")) && !facilityMarker &&
      !artilleryOrRadar) {
    result = wordsFourToSix(line);
  }
  if (facilityMarker) result = wordsFourToSix(line);
  if (lineContains(line, "Environment.PortCrane")) result = wordsFourToSix(line);
  if (artilleryOrRadar) result = wordsFourToSix(line);
  return result;
}

position waypointPosition(const std::string& line) { return wordsTwoToFour(line); }

roadPoint parseRoadLine(const std::string& line) {
  roadPoint point;
  if (lineContains(line, " S ")) {
    lineCursor cursor(line, 4);
    point.s0 = cursor.readNumber();
    cursor.step();
    point.s1 = cursor.readNumber();
    cursor.step();
    point.s2 = cursor.readNumber();
    cursor.step();
    point.s3 = cursor.readNumber();
    cursor.skipPast('P', 2);
    point.x = cursor.readNumber();
    cursor.step();
    point.y = cursor.readNumber();
    point.tail = tailFrom(cursor);
  } else {
    lineCursor cursor(line, 2);
    point.x = cursor.readNumber();
    cursor.step();
    point.y = cursor.readNumber();
    cursor.step();
    point.z = cursor.readNumber();
    point.tail = tailFrom(cursor);
  }
  return point;
}
