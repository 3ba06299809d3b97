/*
 * Runs one campaign day of the industry in the production store. deliverSupplies moves
 * sub-assembly stock from subcontractors to factories along column roads. produceAtFactories first
 * lets each factory turn inputs into products, then has each subcontractor make new
 * sub-assemblies. Both do their work only when the date is at its first mission of the day, and
 * the column store is only read.
 */
#include "campaign/groundWar/dailyProduction.h"

#include <algorithm>
#include <climits>
#include <string>

#include "campaign/clock/campaignDate.h"
#include "mission/missionText.h"
#include "world/core/saturatingSum.h"
#include "world/map/distances.h"
#include "world/objects/lastRoadPoint.h"
#include "world/stores/chiefStore.h"
#include "world/stores/industryStore.h"

namespace {

constexpr double deliveryRange = 1000;  // metres, exclusive

// A stock cut toward zero; held within the range of an int, so that no stored
// value, however large, makes the conversion undefined.
int truncated(double value) {
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

int truncatedStock(float value) { return truncated(static_cast<double>(value)); }

bool within(const position& a, const position& b) { return planarDistance(a, b) < deliveryRange; }

void deliver(subcontractor& from, factory& to) {
  for (int p = 0; p <= from.lastSupplied(); ++p) {
    // A sub-assembly goes to a factory only when its text contains the factory's name, and then
    // into each input whose text equals it.
    if (from.subassemblies[p].find(to.name) == std::string::npos) continue;
    for (int q = 0; q <= to.lastInput(); ++q) {
      if (to.inputs[q] != from.subassemblies[p]) continue;
      to.inputStock[q] = saturatingSum(to.inputStock[q], from.stock[p]);
      // The whole stock goes to the first matching input, so a later matching input, or a later
      // column on the same route, adds 0.
      from.stock[p] = 0;
    }
  }
}

void deliverAlongRoads(chiefStore& columns, subcontractor& from, factory& to) {
  const position source = from.getPosition();
  const position target = to.getPosition();
  for (int c = 0; c < columns.chiefCount(); ++c) {
    if (columns.unitsLeft.copyAt(c) <= 0) continue;
    const road& points = *columns.roads.get(c);
    const int last = lastRoadPoint(points);
    if (last < 0) continue;
    // Only the road's two ends count, whatever the passed marks say, and distance is taken on the
    // ground plane.
    const position start(points[0].x, points[0].y, 0);
    const position end(points[last].x, points[last].y, 0);
    if (within(start, source) && within(end, target)) deliver(from, to);
    if (within(end, source) && within(start, target)) deliver(from, to);
  }
}

void produce(factory& plant) {
  const int lastProduct = plant.lastProduct();
  if (lastProduct < 0) return;
  const int lastInput = plant.lastInput();
  const float share = plant.output() / static_cast<float>(lastProduct + 1);
  for (int j = 0; j <= lastProduct; ++j) {
    if (lastInput < 0) {
      plant.productStock[j] = truncatedStock(static_cast<float>(plant.productStock[j]) + share);
      continue;
    }
    // Example: output 90 over 3 products gives a share of 30. With inputs 50 and 40, product 0
    // gets 30 (inputs 20, 10), product 1 the scarcest 10 (inputs 10, 0), and product 2 nothing.
    const int scarcest =
        *std::min_element(plant.inputStock.begin(), plant.inputStock.begin() + lastInput + 1);
    if (scarcest <= 0) continue;
    if (static_cast<float>(scarcest) >= share) {
      plant.productStock[j] = truncatedStock(static_cast<float>(plant.productStock[j]) + share);
      for (int k = 0; k <= lastInput; ++k) {
        plant.inputStock[k] = truncatedStock(static_cast<float>(plant.inputStock[k]) - share);
      }
    } else {
      plant.productStock[j] = saturatingSum(plant.productStock[j], scarcest);
      // No input holds less than the scarcest, so what is left stays 0 or more.
      for (int k = 0; k <= lastInput; ++k) plant.inputStock[k] -= scarcest;
    }
  }
}

bool suppliesFactory(const subcontractor& maker, const std::string& factoryName) {
  for (int j = 0; j <= maker.lastSupplied(); ++j) {
    if (maker.suppliedFactories[j] == factoryName) return true;
  }
  return false;
}

void makeSubassemblies(industryStore& industry, subcontractor& maker) {
  double suppliedCapacity = 0;
  for (int f = 0; f < industry.factories.count(); ++f) {
    const factory& plant = industry.factories.at(f);
    if (suppliesFactory(maker, plant.name)) suppliedCapacity += plant.capacity;
  }
  // Set before the check below, so a subcontractor with no sub-assemblies still gets its new
  // capacity; a factory it names twice counts once, while two factories of one name both count.
  maker.capacity = truncated(1.2 * suppliedCapacity);
  const int lastSupplied = maker.lastSupplied();
  if (lastSupplied < 0) return;
  const float share = maker.output() / static_cast<float>(lastSupplied + 1);
  for (int p = 0; p <= lastSupplied; ++p) {
    maker.stock[p] = truncatedStock(static_cast<float>(maker.stock[p]) + share);
  }
}

}  // namespace

void deliverSupplies(const missionText& text, const campaignDate& date) {
  if (!date.isFirstMissionOfDay()) return;
  chiefStore columns;
  columns.read(text.fileName());
  industryStore industry;
  industry.read(text.fileName());
  for (int s = 0; s < industry.subcontractors.count(); ++s) {
    subcontractor& from = *industry.subcontractors.get(s);
    // A subcontractor with no building standing delivers nothing, and a factory with none receives
    // nothing.
    if (from.intactFraction() <= 0) continue;
    for (int j = 0; j <= from.lastSupplied(); ++j) {
      for (int f = 0; f < industry.factories.count(); ++f) {
        factory& to = *industry.factories.get(f);
        if (to.name != from.suppliedFactories[j] || to.intactFraction() <= 0) continue;
        deliverAlongRoads(columns, from, to);
      }
    }
  }
  // Only the production files are rewritten; the columns are left as read.
  industry.write();
}

void produceAtFactories(const missionText& text, const campaignDate& date) {
  industryStore industry;
  industry.read(text.fileName());
  if (date.isFirstMissionOfDay()) {
    for (int f = 0; f < industry.factories.count(); ++f) produce(*industry.factories.get(f));
    for (int s = 0; s < industry.subcontractors.count(); ++s) {
      makeSubassemblies(industry, *industry.subcontractors.get(s));
    }
  }
  industry.write();
}
