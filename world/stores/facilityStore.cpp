/*
 * Reads, writes and queries the campaign's airfields and ports as ten-line records. readFile walks
 * the file ten lines at a time and sends each record to the airfield or port list by the first
 * word of its header. write puts out the same layout, airfields first. read appends copies taken
 * from the kept shared store, so changes to this store's lists never reach the shared one.
 */
#include "world/stores/facilityStore.h"

#include "world/core/campaignFileNames.h"
#include "world/core/textLines.h"
#include "world/stores/datLines.h"
#include "world/stores/keptStore.h"

namespace {

const std::string marker = "$##@@!";
const std::string separator = "********************";
constexpr int recordLines = 10;

datRecordReader readerOf(const textView& lines) {
  return datRecordReader(lines, marker, facilitiesFileName);
}

// The record whose checked header is at `start`: lines 2 to 9 and the separator.
void readRecord(const datRecordReader& file, int start, const lineWords& header, facility& site) {
  site.typeTag = header.copyAt(0);
  site.side = header.copyAt(1);
  site.gridSquare = header.copyAt(2);
  site.name = header.copyAt(3);
  readBuildingLines(file, start + 1, site);
  file.int64s(start + 8, site.destroyedAt);
  file.separator(start + 9, separator);
}

void appendRecord(const facility& site, std::string& text) {
  text += recordLine({site.typeTag, site.side, site.gridSquare, site.name}, marker) + '\n';
  appendBuildingLines(site, marker, text);
  text += recordLine(int64Words(site.destroyedAt), marker) + '\n';
  text += separator + '\n';
}

template <typename kind>
int anyStanding(const ptrList<kind, 5>& sites, const std::string& side) {
  int ofSide = 0;
  int destroyed = 0;
  for (int i = 0; i < sites.count(); ++i) {
    const kind& site = sites.at(i);
    if (site.side != side) continue;
    ++ofSide;
    if (site.isDestroyed()) ++destroyed;
  }
  // Example: three facilities of the side with two destroyed give 1, and all three destroyed give
  // 0; a side with no facility gives 0.
  return ofSide - destroyed > 0 ? 1 : 0;
}

}  // namespace

void facilityStore::read(const std::string& missionFile) { appendCopyOf(*shared(missionFile)); }

std::shared_ptr<const facilityStore> facilityStore::shared(const std::string& missionFile) {
  return keptStore<facilityStore>(facilitiesFileName, missionFile, answersOfBuilding::notWritten);
}

void facilityStore::appendCopyOf(const facilityStore& other) {
  appendCopies(airfields, other.airfields);
  appendCopies(ports, other.ports);
}

void facilityStore::readFile(const textView& lines) {
  const datRecordReader file = readerOf(lines);
  for (int start = 0; start < lines.count(); start += recordLines) {
    // The header must hold four fields and the marker whatever its kind, so a badly shaped header
    // ends the program even for a record that is then skipped.
    const auto header = file.fields(start, 4);
    // A record of another kind is passed over with its nine other lines, untested.
    const std::string kind = header->copyAt(0);
    if (kind == "airfield") {
      airfield site;
      readRecord(file, start, *header, site);
      airfields.addCopy(site);
    } else if (kind == "port") {
      port site;
      readRecord(file, start, *header, site);
      ports.addCopy(site);
    }
  }
}

void facilityStore::write() const {
  if (airfields.count() == 0 && ports.count() == 0) return;
  std::string text;
  for (int i = 0; i < airfields.count(); ++i) appendRecord(airfields.at(i), text);
  for (int i = 0; i < ports.count(); ++i) appendRecord(ports.at(i), text);
  writeWholeFile(facilitiesFileName, std::move(text));
}

int facilityStore::anyAlive(const std::string& kind, const std::string& side) const {
  if (kind == "airfield") return anyStanding(airfields, side);
  if (kind == "port") return anyStanding(ports, side);
  return 0;
}
