#pragma once
// The campaign's airfields and ports, kept in "facilities.dat" in the working folder.
//
// A store is a local of one operation: construct, `read` once, read or change the
// facilities through the lists, `write` when changed. `read` appends; it never
// empties the lists.
#include <memory>
#include <string>

#include "world/core/ptrList.h"
#include "world/core/textLines.h"
#include "world/objects/facility.h"

enum class answersOfBuilding;  // world/stores/keptStore.h

class facilityStore {
 public:
  facilityStore() = default;
  facilityStore(const facilityStore&) = delete;
  facilityStore& operator=(const facilityStore&) = delete;

  // Reads "facilities.dat"; when it is missing, finds the airfields and ports
  // of `missionFile` instead (reading the air-group store for the start points),
  // writing nothing but "planes.dat" where that read had to ask
  // (`airGroupStore::read`). A damaged file (one of 0 bytes too) prints its report and ends the
  // program with exit code 1 at its first damaged line.
  void read(const std::string& missionFile);

  // The store as `read` gives it, kept per version of the files it comes from,
  // for a step that only reads it (world/stores/keptStore.h).
  static std::shared_ptr<const facilityStore> shared(const std::string& missionFile);

  // Rewrites "facilities.dat", airfields first, when either list holds a
  // facility; with both empty an existing file is left as it is.
  void write() const;

  // 1 when a facility of the kind ("airfield" or "port") and side is not
  // destroyed; 0 otherwise, and for any other kind.
  int anyAlive(const std::string& kind, const std::string& side) const;

  ptrList<airfield, 5> airfields;
  ptrList<port, 5> ports;  // declared last, so destroyed first

 private:
  template <typename store>
  friend std::shared_ptr<const store> keptStore(const char* datFile, const std::string& missionFile,
                                                answersOfBuilding answers);
  void appendCopyOf(const facilityStore& other);
  void readFile(const textView& lines);
  void buildFromMission(const std::string& missionFile);
};
