#pragma once
// The campaign's artillery positions and radar stations, kept in "static.dat" in
// the working folder, one line per object.
//
// A store is a local of one operation: construct, `read` once, read or change the
// objects through the lists, `write` when changed. `read` appends; it never
// empties the lists.
#include <memory>
#include <string>

#include "world/core/ptrList.h"
#include "world/core/textLines.h"
#include "world/objects/staticObject.h"

enum class answersOfBuilding;  // world/stores/keptStore.h

class staticStore {
 public:
  staticStore() = default;
  staticStore(const staticStore&) = delete;
  staticStore& operator=(const staticStore&) = delete;

  // Reads "static.dat"; lines that begin with neither "artillery" nor "radar" are
  // passed over. When the file is missing, takes the "Artillery" and "Radar"
  // lines of `missionFile`'s stationary section instead, without writing anything.
  // A damaged line, or a file of 0 bytes, prints the report and ends the program with exit code 1.
  void read(const std::string& missionFile);

  // The store as `read` gives it, kept per version of the files it comes from,
  // for a step that only reads it (world/stores/keptStore.h).
  static std::shared_ptr<const staticStore> shared(const std::string& missionFile);

  // Rewrites "static.dat", artillery first, when either list holds an object;
  // with both empty an existing file is left as it is.
  void write() const;

  // 1 when an object of the kind ("artillery" or "radar") and side is not
  // destroyed; 0 otherwise, and for any other kind.
  int anyAlive(const std::string& kind, const std::string& side) const;

  ptrList<::artillery, 10> artillery;
  ptrList<radar, 10> radars;  // declared last, so destroyed first

 private:
  template <typename store>
  friend std::shared_ptr<const store> keptStore(const char* datFile, const std::string& missionFile,
                                                answersOfBuilding answers);
  void appendCopyOf(const staticStore& other);
  void readFile(const textView& lines);
  void buildFromMission(const std::string& missionFile);
};
