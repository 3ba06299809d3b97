#pragma once
// The front line, recomputed after every mission file is written: markers laid
// between the two sides' ground forces over the battle area of the text's file,
// the radars, production sites, airfields and ports behind them given to the
// other side in their stores (a missing store is built from the text's file and
// written), and the markers appended to "VORNMission.mis" as its
// "[FrontMarker]" section. The world is only read: it keeps the former sides,
// which take effect when the stores are next read.
class campaignWorld;
class missionText;

void updateFrontLine(const campaignWorld& world, const missionText& text);
