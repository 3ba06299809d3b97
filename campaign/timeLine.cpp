/*
 * Formats the current campaign hour as the "  TIME n" line.
 */
#include "campaign/timeLine.h"

#include "campaign/campaignDate.h"
#include "platform/numberText.h"

std::string timeLine() {
  const campaignDate date;
  return "  TIME " + formatInt(date.hour());
}
