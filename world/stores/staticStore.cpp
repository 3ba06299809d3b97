/*
 * Reads and writes artillery and radar objects as single marker-separated lines of one ".dat"
 * file, both kinds mixed and told apart by their first field. `read` and `shared` go through
 * `keptStore`, which hands the lines of a present file to `readFile`; `write` puts every object
 * back in the field order `fill` reads.
 */
#include "world/stores/staticStore.h"

#include "world/core/campaignFileNames.h"
#include "world/core/substitutions.h"
#include "world/core/textLines.h"
#include "world/stores/datLines.h"
#include "world/stores/keptStore.h"

namespace {

const std::string marker = "@@@!#$";
constexpr int lineWordCount = 13;

// A number field that does not hold its number makes the file damaged.
void fill(const lineWords& words, staticObject& object) {
  object.destroyed = flagFieldOf(words.copyAt(5), staticFileName);
  object.x = doubleFieldOf(words.copyAt(6), staticFileName);
  object.y = doubleFieldOf(words.copyAt(7), staticFileName);
  object.z = doubleFieldOf(words.copyAt(8), staticFileName);
  object.typeTag = words.copyAt(0);
  object.objectName = words.copyAt(1);
  object.model = words.copyAt(2);
  object.country = words.copyAt(3);
  object.side = words.copyAt(4);
  // Parameters go through storedWord when written and storedText when read, with the same '.'
  // character, so the two calls must change together.
  object.parameters = storedText(words.copyAt(9), '.');
  object.gridSquare = words.copyAt(10);
  object.name = words.copyAt(11);
}

std::string line(const staticObject& object) {
  // Destroyed is written as 1 or 0 and read back from field 5 by flagFieldOf.
  return recordLine({object.typeTag, object.objectName, object.model, object.country, object.side,
                     formatInt(object.destroyed ? 1 : 0), formatDouble(object.x),
                     formatDouble(object.y), formatDouble(object.z),
                     storedWord(object.parameters, '.'), object.gridSquare, object.name},
                    marker) +
         '\n';
}

template <typename kind, int step>
int anyStanding(const ptrList<kind, step>& objects, const std::string& side) {
  int ofSide = 0;
  int destroyed = 0;
  for (int i = 0; i < objects.count(); ++i) {
    const kind& object = objects.at(i);
    if (object.side != side) continue;
    ++ofSide;
    if (object.destroyed) ++destroyed;
  }
  // Only objects of the side count: 3 of the side with 3 destroyed gives 0, and a side with no
  // objects also gives 0.
  return ofSide - destroyed > 0 ? 1 : 0;
}

}  // namespace

void staticStore::read(const std::string& missionFile) { appendCopyOf(*shared(missionFile)); }

std::shared_ptr<const staticStore> staticStore::shared(const std::string& missionFile) {
  return keptStore<staticStore>(staticFileName, missionFile, answersOfBuilding::notWritten);
}

void staticStore::appendCopyOf(const staticStore& other) {
  appendCopies(artillery, other.artillery);
  appendCopies(radars, other.radars);
}

void staticStore::readFile(const textView& lines) {
  lineWords words;
  for (int i = 0; i < lines.count(); ++i) {
    const bool wellFormed = isRecordLine(lines.at(i), lineWordCount, marker, words);
    // The kind is taken even from a line that failed the check, so a malformed line of another
    // kind is skipped rather than reported.
    const std::string kind = words.copyAt(0);
    if (kind != "artillery" && kind != "radar") continue;
    // A damaged artillery or radar line ends the program before any field is read from it.
    if (!wellFormed) reportDamagedDatFile(staticFileName);
    if (kind == "artillery") {
      ::artillery object;
      fill(words, object);
      artillery.addCopy(object);
    } else {
      radar object;
      fill(words, object);
      radars.addCopy(object);
    }
  }
}

void staticStore::write() const {
  // Reading does not depend on the artillery-then-radar order, since each line names its kind.
  if (artillery.count() == 0 && radars.count() == 0) return;
  std::string text;
  for (int i = 0; i < artillery.count(); ++i) text += line(artillery.at(i));
  for (int i = 0; i < radars.count(); ++i) text += line(radars.at(i));
  writeWholeFile(staticFileName, std::move(text));
}

int staticStore::anyAlive(const std::string& kind, const std::string& side) const {
  if (kind == "artillery") return anyStanding(artillery, side);
  if (kind == "radar") return anyStanding(radars, side);
  return 0;
}
