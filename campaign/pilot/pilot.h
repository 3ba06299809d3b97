#pragma once
// The player's career: who he is, how long and how well he has flown, his rank
// table and rank, the side he flies for, his squadron and home airfield, and a
// pending message for his next briefing.
//
// Kept in two files of the working folder that outlive a campaign: "ranks" (the
// ten rank titles, highest first, one a line) and "pilotLogBook" (ten lines of
// fields, then the end marker "@@!&@" with no line end). Each operation that
// needs the pilot builds one, `read`s him, works on him and, where it changed
// him, `write`s him back. The flight and place in the flight are not kept: they
// live from `playerLine` to the mission generation of the same run.
#include <array>
#include <string>

class airGroupStore;
class campaignDate;
class facilityStore;

class pilot {
 public:
  static constexpr int rankCount = 10;

  // Every text "NoString", no hours or victories, alive, rank index 9, no flight.
  pilot();

  // Loads "ranks" (its first ten lines; a missing file starts `chooseNation`) and
  // "pilotLogBook". A log book without its eleven lines, with another eleventh
  // line than the marker, or with a number line that is not its number (a finite
  // decimal for the hours, whole numbers for the others, the victories and the
  // rank within an int's range; platform/numberText.h) is a damaged file:
  // reported, program ended with exit code 1, nothing written. A missing log book
  // makes a new pilot: his name is asked, his squadron found in `missionFile`, his
  // home airfield set from it, and both files written. `missionFile` is also the
  // source of the stores whose files are missing.
  void read(const std::string& missionFile);
  // Rewrites "ranks" and "pilotLogBook" whole.
  void write() const;
  // Reads the pilot's name as one word; the rest of a longer name stays in the input.
  void askName();
  // The index before the first "NoString" title (-1 when the first is), 9 when
  // all ten are set: the lowest rank of a table entered from the highest down.
  int lowestRankIndex() const;

  // The nation menu: sets the rank titles, the rank index, the nation and the
  // side. Writes nothing.
  void chooseNation();

  // The player's air group named by the first line of `missionFile` that holds
  // "player": the first group of the air-group store (built from `missionFile`
  // when "planes.dat" is missing) whose name contains the line's text after
  // "  player " up to its first '.'; that text itself when no group does. Empty
  // when the file is missing or has no such line; the store is then not read.
  std::string findSquadron(const std::string& missionFile) const;
  void takeSquadronFrom(const std::string& missionFile);
  // Sets the home airfield to the first airfield (store order) lying less than
  // 2000 m from a start point of `group`, else "Improvised airfield". False only
  // when that airfield is destroyed.
  bool setHomeAirfield(const std::string& group, const airGroupStore& groups, const facilityStore& facilities);
  // Whether the first group named `group` is not marked destroyed; false when none is.
  bool squadronHasPlanes(const std::string& group, const airGroupStore& groups) const;
  // The first other usable group of the same aircraft model and side as `group`,
  // or "NoGroup". Every candidate tested sets the home airfield.
  std::string findOtherSquadron(const std::string& group, const airGroupStore& groups, const facilityStore& facilities);
  // The squadron check: compares the group the player flew in "VORNMission.mis"
  // with the pilot and relocates him when he switched squadron or side or lost
  // his planes or airfield, leaving the relocation message as his pending
  // message. His initial squadron comes from "DataBackup/VORNMission.state"; in
  // Vornforge from `fallbackFile` when that is missing, while Vornhold never
  // reads `fallbackFile`. Nothing happens without "VORNMission.mis". Writes nothing.
  void checkSquadron(const std::string& fallbackFile);
  // The check without a fallback file (Vornhold's own calls): when the backup
  // state is missing there is no initial squadron, and a pilot found in a
  // group of the other side is left without a squadron and with the notice that
  // no planes or airfields are left.
  void checkSquadron();

  // Vornhold, after a flown mission: adds the mission's minutes to the flight
  // hours (45 minutes are 0.75 hours).
  void addFlightHours(const campaignDate& date);
  // Vornhold, after a flown mission: every line of "kill.log" that is exactly
  // "KilledByPilot" is a victory; a line that is exactly "DeadPilot", or one that
  // contains "human(0)" and the player's actor name in "VORNMission.mis"
  // (`playerActorName`), is his death. Without that name a "human(0)" line is
  // not his death. Without "kill.log" nothing changes. Writes nothing.
  void readKillLog();

  // The mission's "player" line for the squadron, the aircraft chosen by rank;
  // sets the flight number and place. Empty while the pending message is the
  // notice that no planes or airfields are left.
  std::string playerLine();

  // Raises the rank as the score (hours plus ten per victory) grows and leaves a
  // notice in the pending message. Writes nothing.
  void promote();
  // A killed pilot starts his log again: no hours or victories, the lowest rank,
  // alive, the squadron of the campaign's initial state, a notice; then `write`.
  // Nothing happens while he is alive.
  void resetAfterDeath();
  void clearMessage();

  std::string name() const { return name_; }
  double flightHours() const { return flightHours_; }
  int victories() const { return victories_; }
  bool isAlive() const { return alive_; }
  std::string squadron() const { return squadron_; }
  // The title of the current rank; a rank index outside the table picks the
  // nearest title in it.
  std::string rankTitle() const;
  int rankIndex() const { return rankIndex_; }
  std::string nation() const { return nation_; }
  std::string side() const { return side_; }
  std::string message() const { return message_; }
  // Whether the pending message holds the words of the squadron check's notice,
  // "No planes or no airfields left", anywhere and with or without its closing
  // ". ": the sign that he has no squadron left to fly with. A promotion then
  // adds nothing to the message, and the end-of-campaign check resets the
  // campaign, and the mission writer puts the backup's player line in the state.
  // (The player line and the briefing ask for the notice alone,
  // `noPlanesLeftNotice`: a message that goes on after it is news.)
  bool hasNoPlanesOrAirfieldsLeft() const;
  std::string homeAirfield() const { return homeAirfield_; }
  int flightNumber() const { return flightNumber_; }
  int flightPosition() const { return flightPosition_; }

 private:
  void readRanks();
  void readLogBook(const std::string& missionFile);
  void setUpNewPilot(const std::string& missionFile);
  // The title at `index`, held within the table.
  const std::string& titleAt(int index) const;
  // True when the nation menu has been completed; false to show it again.
  bool runNationMenuOnce();
  bool enterOtherCountry();
  bool isUsable(const std::string& group, const airGroupStore& groups, const facilityStore& facilities);
  // Moves the pilot to another usable group like `group`, with `message` when
  // there is one, else leaves him without a squadron and with the notice.
  void relocateToOtherSquadron(const std::string& group, const std::string& relocatedMessage,
                               const airGroupStore& groups, const facilityStore& facilities);

  std::string name_;
  double flightHours_ = 0;
  int victories_ = 0;
  bool alive_ = true;
  std::string squadron_;
  std::array<std::string, rankCount> ranks_;
  int rankIndex_ = rankCount - 1;
  std::string nation_;
  std::string side_;
  std::string message_;
  std::string homeAirfield_;
  int flightNumber_ = 0;
  int flightPosition_ = 0;
};

// The pending message that tells the system the pilot has no squadron left.
extern const char* const noPlanesLeftNotice;
