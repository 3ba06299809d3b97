// The console menu in which the player chooses the nation he flies for.
#include "campaign/pilot/pilot.h"
#include "campaign/pilot/rankTables.h"
#include "platform/console.h"

void pilot::chooseNation() {
  // Shows the whole menu again until a built-in nation is picked or the other-country entry is
  // confirmed with 'y'. Any other reply starts over from the nation list.
  while (!runNationMenuOnce()) {
  }
  console::active().print(
      "\n\nYour ranks are saved in a file named \"ranks\" which\n"
      "can be editied in a text editor!\n");
}

bool pilot::runNationMenuOnce() {
  console& dialogue = console::active();
  dialogue.print(
      "\nPlease select the nation You will be flying for:\n\n"
      "1. Great Britain\n"
      "2. Germany\n"
      "3. Italy\n"
      "4. France\n"
      "5. United States of America\n"
      "6. Other country\n\n");
  const int choice = dialogue.readInt();
  // Choices 1 to builtInNationCount index the built-in table, so choice 1 picks its first entry.
  if (choice >= 1 && choice <= builtInNationCount) {
    const builtInNation& chosen = builtInNations()[choice - 1];
    for (int i = 0; i < builtInNation::rankCount; ++i) ranks_[i] = chosen.ranks[i];
    nation_ = chosen.nation;
    side_ = chosen.side;
    // Starts at the table's last index, its lowest title: index 6, "Flight Sergeant", for Great
    // Britain. Entries of ranks_ past the table keep their previous texts.
    rankIndex_ = builtInNation::rankCount - 1;
    dialogue.print(std::string(chosen.chosenText) + chosen.rankText + ranks_[rankIndex_] + "\n");
    return true;
  }
  // Only the number one past the table reaches the other-country entry. Any other number prints
  // the hint and returns false so the menu is shown again.
  if (choice != builtInNationCount + 1) {
    dialogue.print("Please select 1, 2, 3, 4, 5 or 6!\n");
    return false;
  }
  return enterOtherCountry();
}

bool pilot::enterOtherCountry() {
  console& dialogue = console::active();
  // Drops the rest of the menu's number line before the country name is read.
  dialogue.discardRestOfLine();
  dialogue.print("\nPlease enter the name of the country You wish to fly for:\n");
  const std::string country = dialogue.readName();
  dialogue.print(
      "\nPlease enter the abberviation of the Country and the\n"
      "service, for instance \"ija\" for Imperial Japanese navy:\n");
  // The abbreviation is read as one word and becomes the nation.
  nation_ = dialogue.readNameWord();
  dialogue.print(
      "\nNow, You will need to enter the ranks successively\n"
      "from HIGHEST to LOWEST. You can only have 10 ranks!\n\n");
  for (int i = 0; i < rankCount; ++i) {
    dialogue.discardRestOfLine();
    dialogue.print("\nNext rank: ");
    ranks_[i] = dialogue.readName();
    // The index follows the last title entered, so the pilot starts at the lowest rank he typed.
    // The loop ends after rankCount titles without asking again.
    rankIndex_ = i;
    if (i == rankCount - 1) break;
    dialogue.print(
        "\nIs this the last rank?\n"
        "Type 'y' for Yes or 'n' for No and then hit ENTER!\n");
    if (dialogue.readChar() == 'y') break;
  }
  dialogue.print("\nWhich side will You be flying for?\n1. Red,\n2. Blue.\n");
  const int sideChoice = dialogue.readInt();
  // Any number other than 1 or 2 gives the side "neutral".
  side_ = sideChoice == 1 ? "red" : sideChoice == 2 ? "blue" : "neutral";

  std::string summary = "\nYou have selected to fly for " + country + "\n" +
                        "which is participating on the " + side_ + " side\n" +
                        ", and will start with the rank of a : " + ranks_[rankIndex_] + "\n" +
                        "\nThe ranks You entered are:\n";
  // Lists titles 0 up to the starting rank, which are exactly the titles entered this time.
  for (int i = 0; i <= rankIndex_; ++i) summary += ranks_[i] + "\n";
  dialogue.print(summary);
  dialogue.print("\nAre You happy with choices You made?\nType 'y' and then ENTER for Yes!\n");
  return dialogue.readChar() == 'y';
}
