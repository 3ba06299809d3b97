#pragma once
// Vornhold's reading of the flown mission's losses from "kill.log" into the
// campaign's stores: units lost by ground columns into "chiefs.dat"; destroyed
// buildings of production sites, airfields and ports and destroyed artillery and
// radars into "factories.dat", "subcontractors.dat", "facilities.dat" and
// "static.dat"; destroyed aircraft into the rosters of "planes.dat". An aircraft
// whose actor landed is not lost. The log names an aircraft by its group, flight
// and place in the mission that was flown, "VORNMission.mis" ("VORNMission.state"
// when that mission is missing).
//
// Only the kinds that the log reports are read and written back; a store whose
// file is missing is built from "VORNMission.state" (which is only read). Without
// "kill.log" nothing is read or written. A damaged store file ends the program
// in its reader.
class campaignDate;

// `date` gives the campaign time stamped on destroyed airfield and port buildings.
void evaluateKillLog(campaignDate& date);
