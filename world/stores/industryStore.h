#pragma once
// The campaign's production sites: the factories of "factories.dat" and the
// subcontractors of "subcontractors.dat", both in the working folder.
//
// A store is a local of one operation: construct, `read` once, read or change
// the records through the lists, `write` when changed. `read` appends; it never
// empties the lists.
#include <memory>
#include <string>

#include "world/core/ptrList.h"
#include "world/core/textLines.h"
#include "world/objects/factory.h"
#include "world/objects/subcontractor.h"

enum class answersOfBuilding;  // world/stores/keptStore.h

class industryStore {
 public:
  industryStore() = default;
  industryStore(const industryStore&) = delete;
  industryStore& operator=(const industryStore&) = delete;

  // Reads "factories.dat" and "subcontractors.dat" (a missing "subcontractors.dat"
  // leaves no subcontractors). When "factories.dat" is missing, both lists are
  // built from `missionFile` instead and any "subcontractors.dat" is ignored;
  // nothing is written then but "chiefs.dat" where the column store read for
  // the supply columns had to ask (`chiefStore::read`). A damaged file (one of 0
  // bytes too) prints its report and ends the program with exit code 1 at its
  // first damaged line.
  void read(const std::string& missionFile);

  // The store as `read` gives it, kept per version of the files it comes from,
  // for a step that only reads it (world/stores/keptStore.h).
  static std::shared_ptr<const industryStore> shared(const std::string& missionFile);

  // Rewrites "factories.dat" when there is a factory and "subcontractors.dat"
  // when there is a subcontractor; a file of a kind without records is left as it is.
  void write() const;

  // 1 when a site of the kind ("factory" or "subcontractor") and side has a
  // building standing; 0 otherwise, and for any other kind.
  int anyAlive(const std::string& kind, const std::string& side) const;

  ptrList<factory, 5> factories;
  ptrList<subcontractor, 5> subcontractors;  // declared last, so destroyed first

 private:
  template <typename store>
  friend std::shared_ptr<const store> keptStore(const char* datFile, const std::string& missionFile,
                                                answersOfBuilding answers);
  void appendCopyOf(const industryStore& other);
  // The factories of "factories.dat", then the subcontractors of "subcontractors.dat".
  void readFile(const textView& factoryLines);
  void readFactories(const textView& lines);
  void readSubcontractors(const textView& lines);
  void buildFromMission(const std::string& missionFile);
};
