/*
 * Builds test data for the war economy. plantShape and makerShape describe a factory or
 * subcontractor with defaults, and plant and maker turn them into records with four buildings at
 * one point. writeIndustry puts those records into an industryStore and writes it. clockAt writes
 * "campaignTime" into the given folder and reads it back through campaignDate, so the folder must
 * be the working one.
 */
#pragma once
// Small production stores and a campaign clock for the tests of the war economy.
#include <string>
#include <vector>

#include "campaign/clock/campaignDate.h"
#include "platform/calendar.h"
#include "platform/numberText.h"
#include "support/tempFolder.h"
#include "world/objects/factory.h"
#include "world/objects/subcontractor.h"
#include "world/stores/industryStore.h"

// A clock read from a "campaignTime" written for 1 August 1940 at the hour.
inline campaignDate clockAt(const tempFolder& folder, int hour) {
  // year counts from 1900 and month from 0, as in struct tm, so 40 and 7 make August 1940.
  calendarTime time;
  time.year = 40;
  time.month = 7;
  time.monthDay = 1;
  time.hour = hour;
  const long long seconds = secondsOf(time);
  // The same seconds go on the first two lines, followed by the remaining fixed lines. With the
  // file present, campaignDate() reads it instead of asking.
  folder.write("campaignTime", formatInt64(seconds) + "\n" + formatInt64(seconds) + "\n0\n0\n0\n70\n");
  return campaignDate();
}

// The first `count` buildings destroyed; all four stand at (x, y).
template <typename site>
void placeBuildings(site& record, double x, double y, int destroyedCount) {
  // Records hold four buildings. A destroyedCount of 4 or more destroys all of them, which the
  // stock tests use as a destroyed factory, and 0 or less destroys none.
  for (int b = 0; b < 4; ++b) {
    record.buildingNames[b] = record.name + "_b" + std::to_string(b);
    record.buildingX[b] = x;
    record.buildingY[b] = y;
    record.buildingDestroyed[b] = b < destroyedCount;
  }
}

struct plantShape {
  std::string name;
  std::string side = "red";
  int capacity = 15;
  std::vector<std::string> products;
  std::vector<int> productStock;
  std::vector<std::string> inputs = {};
  std::vector<int> inputStock = {};
  int destroyedBuildings = 0;
  double x = 150000;
  double y = 100000;
};

inline factory plant(const plantShape& shape) {
  factory record;
  record.name = shape.name;
  record.side = shape.side;
  record.capacity = shape.capacity;
  // Only the given entries are copied, and the other slots keep the record's defaults.
  for (std::size_t i = 0; i < shape.products.size(); ++i) record.products[i] = shape.products[i];
  for (std::size_t i = 0; i < shape.productStock.size(); ++i) record.productStock[i] = shape.productStock[i];
  for (std::size_t i = 0; i < shape.inputs.size(); ++i) record.inputs[i] = shape.inputs[i];
  for (std::size_t i = 0; i < shape.inputStock.size(); ++i) record.inputStock[i] = shape.inputStock[i];
  placeBuildings(record, shape.x, shape.y, shape.destroyedBuildings);
  return record;
}

struct makerShape {
  std::string name;
  std::vector<std::string> supplied;
  std::vector<std::string> subassemblies;
  std::vector<int> stock;
  int capacity = 0;
  int destroyedBuildings = 0;
  double x = 100000;
  double y = 100000;
};

inline subcontractor maker(const makerShape& shape) {
  subcontractor record;
  record.name = shape.name;
  // Subcontractors made here are always on the red side.
  record.side = "red";
  record.capacity = shape.capacity;
  for (std::size_t i = 0; i < shape.supplied.size(); ++i) record.suppliedFactories[i] = shape.supplied[i];
  for (std::size_t i = 0; i < shape.subassemblies.size(); ++i) record.subassemblies[i] = shape.subassemblies[i];
  for (std::size_t i = 0; i < shape.stock.size(); ++i) record.stock[i] = shape.stock[i];
  placeBuildings(record, shape.x, shape.y, shape.destroyedBuildings);
  return record;
}

inline void writeIndustry(const std::vector<factory>& plants, const std::vector<subcontractor>& makers) {
  industryStore store;
  for (const factory& f : plants) store.factories.addCopy(f);
  for (const subcontractor& s : makers) store.subcontractors.addCopy(s);
  store.write();
}

// The first n entries of a stock array.
template <typename stocks>
std::vector<int> firstStocks(const stocks& values, int n) {
  // n must not exceed the number of values.
  return std::vector<int>(values.begin(), values.begin() + n);
}
