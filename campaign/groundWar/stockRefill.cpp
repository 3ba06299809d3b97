/*
 * At the day's first mission, refillFromStock takes factory products to make good losses. Air
 * groups not destroyed get destroyed aircraft back from products named exactly as their model.
 * Columns other than trains and ships with 1 to 7 units are topped up to 8 from products whose
 * names contain their model. Factories are tried in store order, their stock is drawn down, and
 * all three stores are rewritten.
 */
#include "campaign/groundWar/stockRefill.h"

#include <string>

#include "campaign/clock/campaignDate.h"
#include "campaign/groundWar/factoryStock.h"
#include "mission/missionText.h"
#include "world/stores/airGroupStore.h"
#include "world/stores/chiefStore.h"
#include "world/stores/industryStore.h"

namespace {

constexpr int fullColumn = 8;

void restoreAircraft(airGroupRoster& roster, int& stock, int& left) {
  for (int flight = 0; flight < airGroupRoster::flightCapacity; ++flight) {
    // A flight is skipped once the stock is used up; each restored slot moves one unit from the
    // stock to the group's count left.
    if (stock < 1) continue;
    for (int slot = 0; slot <= roster.lastSlot(flight); ++slot) {
      if (!roster.destroyed[flight][slot]) continue;
      roster.destroyed[flight][slot] = false;
      --stock;
      ++left;
      if (stock == 0) break;
    }
  }
}

void refillAirGroups(airGroupStore& groups, industryStore& industry) {
  for (int g = 0; g < groups.groupCount(); ++g) {
    if (groups.destroyed.copyAt(g)) continue;
    int left = groups.aircraftLeft(g);
    const int complete = groups.aircraftCounts.copyAt(g);
    if (left == complete) continue;
    const std::string model = groups.models.copyAt(g);
    const std::string side = groups.sides.copyAt(g);
    for (int f = 0; f < industry.factories.count(); ++f) {
      factory& plant = *industry.factories.get(f);
      for (int p = 0; p <= plant.lastProduct(); ++p) {
        // Checked again for each product, so a group is no longer refilled once its count left
        // reaches the complete count.
        if (plant.products[p] != model || plant.side != side || left >= complete) continue;
        restoreAircraft(*groups.rosters.get(g), plant.productStock[p], left);
      }
    }
  }
}

// The first product of the factory that can serve the column; -1 when none.
int servingProduct(const factory& plant, const std::string& model, const std::string& side) {
  if (plant.intactFraction() <= 0 || plant.side != side) return -1;
  for (int p = 0; p <= plant.lastProduct(); ++p) {
    if (plant.products[p].find(model) != std::string::npos && plant.productStock[p] >= 1) return p;
  }
  return -1;
}

void refillColumns(chiefStore& columns, industryStore& industry) {
  for (int c = 0; c < columns.chiefCount(); ++c) {
    const int units = columns.unitsLeft.copyAt(c);
    const std::string cls = columns.classes.copyAt(c);
    // A column with no units left is not rebuilt here.
    if (units < 1 || units >= fullColumn || cls == "train" || cls == "ship") continue;
    const std::string model = columns.models.copyAt(c);
    const std::string side = columns.sides.copyAt(c);
    for (int f = 0; f < industry.factories.count(); ++f) {
      factory& plant = *industry.factories.get(f);
      const int p = servingProduct(plant, model, side);
      if (p < 0) continue;
      int& stock = plant.productStock[p];
      int& current = *columns.unitsLeft.get(c);
      // Example: 5 units and a stock of 2 leave 7 units and stock 0; the next serving factory may
      // then give the last one.
      const int missing = fullColumn - current;
      if (stock >= missing) {
        stock -= missing;
        current = fullColumn;
      } else {
        current += stock;
        stock = 0;
      }
    }
  }
}

}  // namespace

void refillFromStock(const missionText& text, const campaignDate& date) {
  industryStore industry;
  if (!readMorningStock(industry, text, date)) return;
  airGroupStore groups;
  groups.read(text.fileName());
  chiefStore columns;
  columns.read(text.fileName());
  refillAirGroups(groups, industry);
  refillColumns(columns, industry);
  groups.write();
  columns.write();
  industry.write();
}
