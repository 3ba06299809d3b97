/*
 * Builds the mission's TIME line from the hour of a freshly read campaign clock.
 */
#include "campaign/clock/timeLine.h"

#include "campaign/clock/campaignDate.h"
#include "platform/numberText.h"

std::string timeLine() {
  const campaignDate date;
  return "  TIME " + formatInt(date.hour());
}
