/*
 * Reads and writes the factory and subcontractor records of two ".dat" files, each record a fixed
 * block of lines whose fields are split by the marker and closed by the separator line. `read` and
 * `shared` go through `keptStore`, which hands the lines of a present factory file to `readFile`.
 * `readFile` reads the factories first, then the subcontractors from their own file when it opens.
 * `write` emits each block in the same line order the readers expect, so a change on one side must
 * be matched on the other.
 */
#include "world/stores/industryStore.h"

#include "world/core/campaignFileNames.h"
#include "world/core/textLines.h"
#include "world/stores/datLines.h"
#include "world/stores/keptStore.h"

namespace {

const std::string marker = "@!**#";
const std::string separator = "*************";
constexpr int factoryLines = 14;
// One line shorter than a factory block, with three slot lines after the header instead of four,
// so its separator sits at offset 12.
constexpr int subcontractorLines = 13;

datRecordReader readerOf(const textView& lines, const char* fileName) {
  return datRecordReader(lines, marker, fileName);
}

template <typename site>
void readHeader(const datRecordReader& file, int index, site& record) {
  // The header line holds three fields: type tag, side and capacity, the last parsed as an
  // integer.
  const auto words = file.fields(index, 3);
  record.typeTag = words->copyAt(0);
  record.side = words->copyAt(1);
  record.capacity = file.intAt(*words, 2);
}

// The eight lines from the building names to the grid square and name.
template <typename site>
void readBuildings(const datRecordReader& file, int first, site& record) {
  readBuildingLines(file, first, record);
  // Offset 7 is the eighth line; the seven before it are left to readBuildingLines.
  const auto words = file.fields(first + 7, 2);
  record.gridSquare = words->copyAt(0);
  record.name = words->copyAt(1);
}

template <typename site>
void appendBuildings(const site& record, std::string& text) {
  appendBuildingLines(record, marker, text);
  text += recordLine({record.gridSquare, record.name}, marker) + '\n';
  // The separator closes every block, at the offset (13 or 12) where the readers check for it.
  text += separator + '\n';
}

template <typename site>
int anyStanding(const ptrList<site, 5>& sites, const std::string& side) {
  for (int i = 0; i < sites.count(); ++i) {
    const site* record = &sites.at(i);
    // A site counts as soon as its intact fraction is nonzero; the first such site of the side
    // ends the search.
    if (record->side == side && record->intactFraction() != 0) return 1;
  }
  return 0;
}

}  // namespace

// Appends the kept store's records to these lists instead of replacing them, so a second call adds
// every record again; the kept store itself is const and stays as other readers see it.
void industryStore::read(const std::string& missionFile) { appendCopyOf(*shared(missionFile)); }

std::shared_ptr<const industryStore> industryStore::shared(const std::string& missionFile) {
  // notWritten: building from the mission never writes these two files, whatever the user
  // answered.
  return keptStore<industryStore>(factoriesFileName, missionFile, answersOfBuilding::notWritten);
}

void industryStore::appendCopyOf(const industryStore& other) {
  appendCopies(factories, other.factories);
  appendCopies(subcontractors, other.subcontractors);
}

// Without "factories.dat" the store is built from the mission whatever
// "subcontractors.dat" holds.
void industryStore::readFile(const textView& factoryLines) {
  readFactories(factoryLines);
  // The subcontractor file is looked up only after the factories are read; when it does not open,
  // the store holds no subcontractors.
  const textView subcontractorFile(cachedTextLines(subcontractorsFileName));
  if (!subcontractorFile.opened()) return;
  // A present but empty file ends the program here instead of reading as zero records.
  refuseEmptyDatFile(subcontractorFile, subcontractorsFileName);
  readSubcontractors(subcontractorFile);
}

void industryStore::readFactories(const textView& lines) {
  const datRecordReader file = readerOf(lines, factoriesFileName);
  for (int start = 0; start < lines.count(); start += factoryLines) {
    factory record;
    readHeader(file, start, record);
    file.texts(start + 1, record.inputs);
    file.ints(start + 2, record.inputStock);
    file.texts(start + 3, record.products);
    file.ints(start + 4, record.productStock);
    readBuildings(file, start + 5, record);
    file.separator(start + 13, separator);
    factories.addCopy(record);
  }
}

void industryStore::readSubcontractors(const textView& lines) {
  const datRecordReader file = readerOf(lines, subcontractorsFileName);
  for (int start = 0; start < lines.count(); start += subcontractorLines) {
    subcontractor record;
    readHeader(file, start, record);
    file.texts(start + 1, record.suppliedFactories);
    file.texts(start + 2, record.subassemblies);
    file.ints(start + 3, record.stock);
    readBuildings(file, start + 4, record);
    file.separator(start + 12, separator);
    subcontractors.addCopy(record);
  }
}

void industryStore::write() const {
  if (factories.count() > 0) {
    std::string text;
    for (int i = 0; i < factories.count(); ++i) {
      const factory& record = factories.at(i);
      // The capacity goes back to text so the header carries the three fields readHeader takes.
      text += recordLine({record.typeTag, record.side, formatInt(record.capacity)}, marker) + '\n';
      text += recordLine(record.inputs, marker) + '\n';
      text += recordLine(intWords(record.inputStock), marker) + '\n';
      text += recordLine(record.products, marker) + '\n';
      text += recordLine(intWords(record.productStock), marker) + '\n';
      appendBuildings(record, text);
    }
    writeWholeFile(factoriesFileName, std::move(text));
  }
  if (subcontractors.count() > 0) {
    std::string text;
    for (int i = 0; i < subcontractors.count(); ++i) {
      const subcontractor& record = subcontractors.at(i);
      text += recordLine({record.typeTag, record.side, formatInt(record.capacity)}, marker) + '\n';
      text += recordLine(record.suppliedFactories, marker) + '\n';
      text += recordLine(record.subassemblies, marker) + '\n';
      text += recordLine(intWords(record.stock), marker) + '\n';
      appendBuildings(record, text);
    }
    writeWholeFile(subcontractorsFileName, std::move(text));
  }
}

int industryStore::anyAlive(const std::string& kind, const std::string& side) const {
  // Kind names are matched exactly; any other text, such as "Factory", gives 0.
  if (kind == "factory") return anyStanding(factories, side);
  if (kind == "subcontractor") return anyStanding(subcontractors, side);
  return 0;
}
