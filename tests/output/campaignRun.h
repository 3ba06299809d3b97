#pragma once
// A campaign folder set up from the campaign template as the programs leave it
// before a mission is written: the six stores (with losses of every kind marked
// in them), the campaign clock, the Blitz setting, the mission counter and the
// pilot's files. The world and text are loaded by the test from the template or
// the state.
#include <string>

#include "campaignTemplate.h"
#include "mission/campaignWorld.h"
#include "platform/calendar.h"
#include "platform/numberText.h"
#include "support/scriptedConsole.h"
#include "support/tempFolder.h"
#include "support/windowsText.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/chiefStore.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"
#include "world/stores/staticStore.h"

// "campaignTime" at 10:00 on 10 September of the stored year 92.
inline std::string campaignTimeText() {
  calendarTime time;
  time.year = 92;
  time.month = 8;
  time.monthDay = 10;
  time.hour = 10;
  return formatInt64(secondsOf(time)) + "\n715852800\n1\n0\n250\n92\n";
}

inline void writeCampaignFiles(const tempFolder& folder) {
  folder.write("template.mis", windowsFormWithMark(campaignTemplateLines()));
  folder.write("campaignTime", campaignTimeText());
  folder.write("cBlitz", "0");
  folder.write("MissionCount", "0");
  folder.write("ranks",
               "Group Captain\nWing Commander\nSquadron Leader\nFlight Liutenant\nFlying Officer\n"
               "Pilot Officer\nFlight Sergeant\nNoString\nNoString\nNoString\n");
  folder.write("pilotLogBook",
               "Smith\n12.500000\n3\n1\nW_RAF_1.01\n6\ngb\nred\nNoString\nAirfield_0\n@@!&@");
}

// Loads the template once (the stores are written), then marks the losses: the
// group W_RAF_2.01 and the column 2_Chief wholly, aircraft "2" of W_RAF_1.01,
// one tank of 0_Chief, the blue artillery Static51, the radar Static52, the
// factory building Static2 and the port building Static43.
inline void setUpCampaign(const tempFolder& folder) {
  writeCampaignFiles(folder);
  {
    scriptedConsole answers(campaignTemplateAnswers());
    const campaignWorld first("template.mis");
  }
  airGroupStore groups;
  groups.read("template.mis");
  groups.rosters.get(0)->destroyed[0][1] = true;
  groups.rosters.get(1)->destroyed[0][0] = true;
  groups.rosters.get(1)->destroyed[0][1] = true;
  for (int g = 0; g < groups.groupCount(); ++g) groups.updateDestroyed(g);
  groups.write();

  chiefStore columns;
  columns.read("template.mis");
  *columns.unitsLeft.get(0) = 2;
  *columns.unitsLeft.get(2) = 0;
  columns.write();

  staticStore statics;
  statics.read("template.mis");
  statics.artillery.get(1)->destroyed = true;
  statics.radars.get(0)->destroyed = true;
  statics.write();

  industryStore production;
  production.read("template.mis");
  production.factories.get(0)->buildingDestroyed[1] = true;
  production.write();

  facilityStore facilities;
  facilities.read("template.mis");
  facilities.ports.get(0)->buildingDestroyed[3] = true;
  facilities.write();
}
