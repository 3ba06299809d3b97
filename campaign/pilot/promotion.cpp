// The pilot's promotion as his score grows, and the new log of a killed pilot.
#include "campaign/pilot/pilot.h"
#include "world/core/campaignFileNames.h"
#include "world/core/noString.h"
#include "world/core/textLines.h"

namespace {

const char* const killedNotice = "You have been killed! Your log has been reset. ";
const char* const promotedText = "You have just been promoted to the rank of ";
constexpr double scorePerRank = 100;

}  // namespace

void pilot::promote() {
  const double score = flightHours_ + 10.0 * victories_;
  const int lowest = lowestRankIndex();
  const double target = lowest - score / scorePerRank;
  if (target >= lowest || rankIndex_ == 0) return;
  // T + 1 cut toward zero; a score far beyond the table is held before the cut.
  const double next = target + 1;
  const long long reached = next < -1e9 ? -1000000000LL : static_cast<long long>(next);
  if (!(rankIndex_ > target) || reached == rankIndex_) return;
  rankIndex_ = reached < 0 ? 0 : static_cast<int>(reached);

  const std::string& title = titleAt(rankIndex_);
  if (message_ == noString) {
    message_ = promotedText + title + ". ";
  } else if (!lineContains(message_, "You have been killed") && !hasNoPlanesOrAirfieldsLeft()) {
    message_ += std::string(" ") + promotedText + title + ".";
  }
}

void pilot::resetAfterDeath() {
  if (alive_) return;
  flightHours_ = 0;
  victories_ = 0;
  rankIndex_ = lowestRankIndex();
  alive_ = true;
  squadron_ = findSquadron(backupStateFileName);
  if (message_ == noString) {
    message_ = killedNotice;
  } else if (message_ != killedNotice) {
    message_ += killedNotice;
  }
  write();
}
