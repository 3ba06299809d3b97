/*
 * Helpers for rebuilding from factory stock: readMorningStock loads the store only at the day's
 * first mission, factoryServes accepts a standing factory of the side, and stockedProductFor finds
 * its first matching product with stock above 0.
 */
#include "campaign/groundWar/factoryStock.h"

#include "campaign/clock/campaignDate.h"
#include "mission/missionText.h"
#include "world/core/textLines.h"

bool readMorningStock(industryStore& industry, const missionText& text, const campaignDate& date) {
  if (!date.isFirstMissionOfDay()) return false;
  industry.read(text.fileName());
  return industry.factories.count() > 0;
}

bool factoryServes(const factory& site, const std::string& side) {
  return site.intactFraction() > 0 && site.side == side;
}

int stockedProductFor(const factory& site, const std::string& model) {
  for (int p = 0; p <= site.lastProduct(); ++p) {
    if (lineContains(site.products[p], model) && site.productStock[p] > 0) return p;
  }
  return -1;
}
