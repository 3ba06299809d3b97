/*
 * Builds small campaign data for tests by filling the programs' own stores in memory and writing
 * them out, and reads the stores back for checks. writeClock writes "campaignTime" through a
 * tempFolder, while the other writers use each store's own write. addFactory names and fills
 * factories, and each column gets one two-point road. factoryStocks and columnUnits return the
 * stored numbers in store order.
 */
#pragma once
// Small campaign folders for the restoring passes: the clock at a chosen hour,
// and factories, columns, stationary objects and facilities written into their
// ".dat" files with just the fields the passes look at.
#include <string>
#include <utility>
#include <vector>

#include "platform/calendar.h"
#include "platform/numberText.h"
#include "support/tempFolder.h"
#include "world/stores/chiefStore.h"
#include "world/stores/facilityStore.h"
#include "world/stores/industryStore.h"
#include "world/stores/staticStore.h"

// 10 August 1940 at the hour, plus `extraSeconds`.
inline long long clockSeconds(int hour, long long extraSeconds = 0) {
  calendarTime time;
  time.year = 40;
  time.month = 7;
  time.monthDay = 10;
  time.hour = hour;
  return secondsOf(time) + extraSeconds;
}

inline void writeClock(const tempFolder& folder, int hour) {
  // The clock at `hour` goes on the first line and the same day at 8 on the second, followed by
  // fixed lines written as they stand.
  folder.write("campaignTime", formatInt64(clockSeconds(hour)) + "\n" + formatInt64(clockSeconds(8)) +
                                   "\n0\n8\n222\n40\n");
}

struct productStock {
  std::string name;
  int stock;
};

inline void addFactory(industryStore& store, const std::string& side, const std::vector<productStock>& products,
                       bool standing = true) {
  auto* site = new factory;
  site->side = side;
  // The name comes from the count before adding, so a store's first factory is Factory_0 and the
  // next is Factory_1.
  site->name = "Factory_" + formatInt(store.factories.count());
  site->gridSquare = "AA-1,_num_pad_1";
  site->buildingNames = {"F1", "F2", "F3", "F4"};
  site->buildingModels.fill("Bicycle");
  site->buildingCountries.fill(side == "red" ? "gb" : "de");
  // Every building slot gets the same model, a country by side, and one destroyed flag.
  site->buildingDestroyed.fill(!standing);
  // Products fill the slots from the first, in the order given.
  for (std::size_t p = 0; p < products.size(); ++p) {
    site->products[p] = products[p].name;
    site->productStock[p] = products[p].stock;
  }
  store.factories.add(site);
}

inline void writeFactories(const std::vector<std::pair<std::string, std::vector<productStock>>>& standing,
                           const std::vector<std::pair<std::string, std::vector<productStock>>>& ruined = {}) {
  industryStore store;
  for (const auto& site : standing) addFactory(store, site.first, site.second);
  // Ruined factories come after the standing ones, so with one of each, Factory_0 stands and
  // Factory_1 is destroyed.
  for (const auto& site : ruined) addFactory(store, site.first, site.second, false);
  store.write();
}

// The stocks of every factory of "factories.dat", in store and product order.
inline std::vector<std::vector<int>> factoryStocks() {
  industryStore store;
  store.read("missing.mis");
  std::vector<std::vector<int>> stocks;
  for (int f = 0; f < store.factories.count(); ++f) {
    const factory& site = store.factories.at(f);
    stocks.emplace_back();
    // The range runs up to and including lastProduct, so each inner list holds all of that
    // factory's product stocks.
    for (int p = 0; p <= site.lastProduct(); ++p) stocks.back().push_back(site.productStock[p]);
  }
  return stocks;
}

struct columnFixture {
  std::string name;
  std::string model;
  std::string cls;
  int units;
  std::string side = "red";
};

inline void writeColumns(const std::vector<columnFixture>& columns) {
  chiefStore store;
  // Each column adds one entry to every list of the store, so entry i of every list belongs to
  // column i.
  for (const auto& column : columns) {
    store.names.addCopy(column.name);
    store.models.addCopy(column.model);
    store.classes.addCopy(column.cls);
    store.countries.addCopy(column.side == "red" ? "gb" : "de");
    store.sides.addCopy(column.side);
    store.unitsLeft.addCopy(column.units);
    store.parameters.addCopy("NoString");
    auto* points = new road;
    (*points)[0] = roadPoint(0, 0, 0, 0, 100000, 100000, 0, "  0 2 6.11", true);
    (*points)[1] = roadPoint(0, 0, 0, 0, 150000, 100000, 0);
    store.roads.add(points);
    store.backward.addCopy(true);
    store.turned.addCopy(false);
  }
  store.write();
}

inline std::vector<int> columnUnits() {
  chiefStore store;
  store.read("missing.mis");
  std::vector<int> units;
  for (int i = 0; i < store.chiefCount(); ++i) units.push_back(store.unitsLeft.at(i));
  return units;
}
