/*
 * Holds the five built-in nations. Each has a nation code, a side, seven rank titles listed from
 * highest to lowest, and the two texts the nation menu prints when that nation is chosen.
 */
#include "campaign/pilot/rankTables.h"

const std::array<builtInNation, builtInNationCount>& builtInNations() {
  // A function-local static, built on the first call and shared by every later one. Its order is
  // the menu's numbering, so a menu choice minus one is the index of its entry.
  static const std::array<builtInNation, builtInNationCount> nations = {{
      {"gb", "red",
       {"Group Captain", "Wing Commander", "Squadron Leader", "Flight Liutenant", "Flying Officer",
        "Pilot Officer", "Flight Sergeant"},
       "\nYou selected to fly for Great Britain\n", "and ara assigned the rank of: "},
      {"de", "blue",
       {"Oberst", "Oberstleutnant", "Major", "Hauptmann", "Oberleutnant", "Leutnant", "Oberfeldwebel"},
       "\nYou selected to fly for Germany\n", "and are assigned the rank of: "},
      {"it", "blue",
       {"Colonnello", "Tenente Colonnell", "Maggiore", "Primo capitano", "Capitano", "Tenente",
        "Sottotenente"},
       "\nYou selected to fly for Italy\n", "and ara assigned the rank of: "},
      {"fr", "red",
       {"Colonel", "Lieutenant-Colonel", "Commandant", "Capitaine", "Lieutenant ", "Sous-Lieutenant",
        "Aspirant"},
       "\nYou selected to fly for France\n", "and ara assigned the rank of: "},
      {"us", "red",
       {"Colonel", "Lt. Colonel", "Major", "Captain", "1st Lieutenant", "2nd Lieutenant",
        "Flight Officer"},
       "\nYou selected to fly for the United States of America\n", "and ara assigned the rank of: "},
  }};
  return nations;
}
