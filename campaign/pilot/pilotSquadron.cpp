// The pilot's squadron and home airfield, and his relocation when he switched
// squadron or side or lost his planes or airfield.

#include "campaign/pilot/pilot.h"
#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"
#include "world/core/noString.h"
#include "world/core/programForm.h"
#include "world/core/textLines.h"
#include "world/map/distances.h"
#include "world/missionFile/playerLine.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/facilityStore.h"

namespace {

const char* const improvisedAirfield = "Improvised airfield";
const char* const noGroup = "NoGroup";
// Metres, compared with the planar distance between an airfield and a group's start point.
constexpr double homeAirfieldRange = 2000;

// The first group named `group`; -1 when none is.
int firstGroupNamed(const std::string& group, const airGroupStore& groups) {
  for (int g = 0; g < groups.groupCount(); ++g) {
    if (groups.names.at(g) == group) return g;
  }
  return -1;
}

}  // namespace

std::string pilot::findSquadron(const std::string& missionFile) const {
  const std::string searched = playerGroupText(missionFile);
  if (searched.empty()) return searched;

  const auto groupsKept = airGroupStore::shared(missionFile);
  const airGroupStore& groups = *groupsKept;
  for (int g = 0; g < groups.groupCount(); ++g) {
    if (playerTextNamesGroup(searched, groups.names.at(g))) return groups.names.copyAt(g);
  }
  return searched;
}

bool pilot::setHomeAirfield(const std::string& group, const airGroupStore& groups, const facilityStore& facilities) {
  // Set first, so a group with no airfield in range, or no group of that name, keeps the
  // improvised airfield and counts as standing.
  homeAirfield_ = improvisedAirfield;
  for (int a = 0; a < facilities.airfields.count(); ++a) {
    const airfield& field = facilities.airfields.at(a);
    const position where = field.getPosition();
    // Airfields form the outer loop, so the first airfield in store order that lies near any group
    // of that name wins, not the nearest one.
    for (int g = 0; g < groups.groupCount(); ++g) {
      if (groups.names.at(g) != group) continue;
      if (planarDistance(where, groups.startPosition(g)) < homeAirfieldRange) {
        homeAirfield_ = field.name;
        // Returns at the first match with whether that airfield still stands. A later airfield in
        // range is not tried even if it stands.
        return !field.isDestroyed();
      }
    }
  }
  return true;
}

bool pilot::squadronHasPlanes(const std::string& group, const airGroupStore& groups) const {
  const int g = firstGroupNamed(group, groups);
  return g >= 0 && !groups.destroyed.copyAt(g);
}

bool pilot::isUsable(const std::string& group, const airGroupStore& groups, const facilityStore& facilities) {
  // `setHomeAirfield` runs first and on every call, so checking a group moves the home airfield to
  // it even when the group turns out unusable.
  return setHomeAirfield(group, groups, facilities) && squadronHasPlanes(group, groups);
}

std::string pilot::findOtherSquadron(const std::string& group, const airGroupStore& groups,
                                     const facilityStore& facilities) {
  const int own = firstGroupNamed(group, groups);
  // An unknown group gives an empty model and side, so only groups with an empty model and side
  // can match.
  const std::string model = own >= 0 ? groups.models.copyAt(own) : std::string();
  const std::string side = own >= 0 ? groups.sides.copyAt(own) : std::string();
  for (int g = 0; g < groups.groupCount(); ++g) {
    const std::string& candidate = groups.names.at(g);
    // Skips by name rather than by index, so other entries bearing the group's own name are
    // skipped too.
    if (groups.models.at(g) != model || groups.sides.at(g) != side || candidate == group) continue;
    // Each candidate tested leaves its airfield as the home airfield. After a failed search it is
    // the airfield of the last candidate tried.
    if (isUsable(candidate, groups, facilities)) return candidate;
  }
  return noGroup;
}

void pilot::relocateToOtherSquadron(const std::string& group, const std::string& relocatedMessage,
                                    const airGroupStore& groups, const facilityStore& facilities) {
  const std::string other = findOtherSquadron(group, groups, facilities);
  // When no usable group is found, the pilot has no squadron and the notice replaces any message.
  if (other != noGroup) {
    squadron_ = other;
    message_ = relocatedMessage;
  } else {
    squadron_ = noString;
    message_ = noPlanesLeftNotice;
  }
}

// The empty fallback makes backupOnly true, so only the backup state can give the initial
// squadron.
void pilot::checkSquadron() { checkSquadron(std::string()); }

void pilot::checkSquadron(const std::string& fallbackFile) {
  // Without the flown mission's file there is nothing to compare, and the stores are never
  // fetched.
  if (!fileOpensForReading(missionFileName)) return;
  const auto groupsKept = airGroupStore::shared(stateFileName);
  const airGroupStore& groups = *groupsKept;
  // The stores come from the state file, while the flown group comes from the mission file's
  // player line.
  const std::string flown = findSquadron(missionFileName);
  const auto facilitiesKept = facilityStore::shared(stateFileName);
  const facilityStore& facilities = *facilitiesKept;

  // Walks the groups named like the flown one. The first such entry decides, unless it is his own
  // usable squadron.
  for (int g = 0; g < groups.groupCount(); ++g) {
    if (groups.names.at(g) != flown) continue;
    // He flew a group of another side than his own, so he is sent back to his initial squadron.
    if (groups.sides.at(g) != side_) {
      // Vornhold knows no initial squadron but the backup state's.
      const bool backupOnly = fileOpensForReading(backupStateFileName) || fallbackFile.empty() ||
                              currentProgramForm() == programForm::vornhold;
      // The fallback file is read only when the backup state cannot be opened, a fallback was
      // given and the program is not Vornhold.
      squadron_ = backupOnly ? findSquadron(backupStateFileName) : findSquadron(fallbackFile);
      // If the initial squadron is unusable, the search for a friendly squadron uses its model and
      // side.
      if (isUsable(squadron_, groups, facilities)) {
        message_ =
            "You have relocated to a squadron of the opposing side. Returning You to Your initial squadron! ";
      } else {
        relocateToOtherSquadron(
            squadron_,
            "You have relocated to an enemy squadron. You will now be relocated to a friendly squadron! ",
            groups, facilities);
      }
      return;
    }
    // Same side but a different group: he is moved to the group he flew.
    if (squadron_ != flown) {
      squadron_ = flown;
      if (isUsable(squadron_, groups, facilities)) {
        message_ = "You have been relocated to another squadron! ";
      } else {
        relocateToOtherSquadron(squadron_,
                                "The squadron You were relocated to lacks planes or an airfield. You have "
                                "been relocated to another squadron. ",
                                groups, facilities);
      }
      return;
    }
    // His own squadron: while it is usable the walk goes on with the later groups.
    if (!isUsable(squadron_, groups, facilities)) {
      relocateToOtherSquadron(squadron_,
                              "Your planes have been attrited or Your airfield destroyed. You have been "
                              "relocated to another squadron. ",
                              groups, facilities);
      return;
    }
  }
}
