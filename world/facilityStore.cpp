/*
 * Reads and writes facilities.dat, whose records are ten lines each. Each record has a header of
 * type tag, side, grid square and name, then eight lines of four building values, then a
 * separator; every line but the separator ends with the marker. read falls back to
 * buildFromMission when the file does not open. Otherwise readFile walks the lines in steps of ten
 * and copies each airfield or port record into its list. write emits airfields, then ports, in the
 * same layout, and anyAlive answers for one kind and side.
 */
#include "world/facilityStore.h"

#include "platform/damagedFileReport.h"
#include "world/datLines.h"
#include "world/textLines.h"

const char* const facilitiesFileName = "facilities.dat";

namespace {

const std::string marker = "$##@@!";
const std::string separator = "********************";
// Record stride: header, eight value lines and separator. readRecord and appendRecord must keep
// this count and order in step.
constexpr int recordLines = 10;

[[noreturn]] void damaged() { reportDamagedFile(std::string(facilitiesFileName) + " file corrupt!"); }

// Lines 2 to 9: four values and the marker.
template <typename takeWords>
void readValues(const textList<50>& lines, int index, takeWords take) {
  lineWords words;
  // Five words: four building values and the marker. A wrong count or a missing marker ends the
  // program through damaged before take runs.
  if (!isRecordLine(lines.copyAt(index), 5, marker, words)) damaged();
  take(words);
}

void readRecord(const textList<50>& lines, int start, const lineWords& header, facility& site) {
  site.typeTag = header.copyAt(0);
  site.side = header.copyAt(1);
  site.gridSquare = header.copyAt(2);
  site.name = header.copyAt(3);
  readValues(lines, start + 1, [&](const lineWords& w) { textsFrom(w, 0, site.buildingNames); });
  readValues(lines, start + 2, [&](const lineWords& w) { textsFrom(w, 0, site.buildingModels); });
  readValues(lines, start + 3, [&](const lineWords& w) { textsFrom(w, 0, site.buildingCountries); });
  readValues(lines, start + 4, [&](const lineWords& w) { doublesFrom(w, 0, site.buildingX); });
  readValues(lines, start + 5, [&](const lineWords& w) { doublesFrom(w, 0, site.buildingY); });
  readValues(lines, start + 6, [&](const lineWords& w) { doublesFrom(w, 0, site.buildingZ); });
  readValues(lines, start + 7, [&](const lineWords& w) { flagsFrom(w, 0, site.buildingDestroyed); });
  readValues(lines, start + 8, [&](const lineWords& w) { int64sFrom(w, 0, site.destroyedAt); });
  // Line start + 9 closes the record; any other text there means the ten-line stride no longer
  // lines up.
  if (lines.copyAt(start + 9) != separator) damaged();
}

void appendRecord(const facility& site, std::string& text) {
  // recordLine turns empty texts into noString, so a site with no side still writes four words
  // plus the marker.
  text += recordLine({site.typeTag, site.side, site.gridSquare, site.name}, marker) + '\n';
  text += recordLine(site.buildingNames, marker) + '\n';
  text += recordLine(site.buildingModels, marker) + '\n';
  text += recordLine(site.buildingCountries, marker) + '\n';
  text += recordLine(doubleWords(site.buildingX), marker) + '\n';
  text += recordLine(doubleWords(site.buildingY), marker) + '\n';
  text += recordLine(doubleWords(site.buildingZ), marker) + '\n';
  text += recordLine(flagWords(site.buildingDestroyed), marker) + '\n';
  text += recordLine(int64Words(site.destroyedAt), marker) + '\n';
  text += separator + '\n';
}

template <typename kind>
int anyStanding(ptrList<kind, 5>& sites, const std::string& side) {
  int ofSide = 0;
  int destroyed = 0;
  for (int i = 0; i < sites.count(); ++i) {
    const kind& site = *sites.get(i);
    if (site.side != side) continue;
    ++ofSide;
    if (site.isDestroyed()) ++destroyed;
  }
  // 1 when a site of the side still stands. For example, three red airfields with one destroyed
  // give 3 - 1 = 2, so the result is 1. Sites of other sides are never counted.
  return ofSide - destroyed > 0 ? 1 : 0;
}

}  // namespace

void facilityStore::read(const std::string& missionFile) {
  textList<50> lines;
  if (!readTextLines(facilitiesFileName, lines)) {
    buildFromMission(missionFile);
    return;
  }
  readFile(lines);
}

void facilityStore::readFile(const textList<50>& lines) {
  for (int start = 0; start < lines.count(); start += recordLines) {
    lineWords header;
    // Every record's header is checked, including records of a kind that is then skipped.
    if (!isRecordLine(lines.copyAt(start), 5, marker, header)) damaged();
    // A record of another kind is passed over with its nine other lines, untested.
    const std::string kind = header.copyAt(0);
    if (kind == "airfield") {
      airfield site;
      readRecord(lines, start, header, site);
      airfields.addCopy(site);
    } else if (kind == "port") {
      port site;
      readRecord(lines, start, header, site);
      ports.addCopy(site);
    }
  }
}

void facilityStore::write() {
  // With no sites, nothing is written, so an existing file keeps its contents.
  if (airfields.count() == 0 && ports.count() == 0) return;
  std::string text;
  for (int i = 0; i < airfields.count(); ++i) appendRecord(*airfields.get(i), text);
  for (int i = 0; i < ports.count(); ++i) appendRecord(*ports.get(i), text);
  writeWholeFile(facilitiesFileName, text);
}

int facilityStore::anyAlive(const std::string& kind, const std::string& side) {
  if (kind == "airfield") return anyStanding(airfields, side);
  if (kind == "port") return anyStanding(ports, side);
  // Any other kind counts as none alive.
  return 0;
}
