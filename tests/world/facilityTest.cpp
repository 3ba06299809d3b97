/*
 * Tests the four-building site shared by airfields and ports: it is destroyed only when all four
 * buildings are, a building matches on exact x and y, and the site's position depends on the
 * program form set globally.
 */
#include "world/objects/facility.h"

#include <gtest/gtest.h>

#include "world/core/programForm.h"

namespace {
// Building i is placed at x = 100(i+1), y = 10(i+1), z = i+1, so y and z follow from x.
template <typename kind = airfield>
kind siteWithFlags(bool b0, bool b1, bool b2, bool b3) {
  kind site;
  for (int i = 0; i < 4; ++i) {
    site.buildingX[i] = 100.0 * (i + 1);
    site.buildingY[i] = 10.0 * (i + 1);
    site.buildingZ[i] = i + 1;
  }
  site.buildingDestroyed = {b0, b1, b2, b3};
  return site;
}

// Sets the global program form and restores vornforge when the guard is destroyed, so the change
// does not reach other tests.
struct formGuard {
  explicit formGuard(programForm form) { setProgramForm(form); }
  ~formGuard() { setProgramForm(programForm::vornforge); }
};
}  // namespace

TEST(facility, isDestroyedOnlyWhenAllFourBuildingsAre) {
  EXPECT_FALSE(siteWithFlags(1, 1, 1, 0).isDestroyed());
  EXPECT_FALSE(siteWithFlags(0, 1, 1, 1).isDestroyed());
  EXPECT_TRUE(siteWithFlags(1, 1, 1, 1).isDestroyed());
}

TEST(facility, hasBuildingAtComparesXAndYExactly) {
  const airfield site = siteWithFlags(0, 0, 0, 0);
  // z is ignored, so 999 still matches building 2.
  EXPECT_TRUE(site.hasBuildingAt(position(300, 30, 999)));
  EXPECT_FALSE(site.hasBuildingAt(position(300.001, 30, 3)));
  EXPECT_FALSE(site.hasBuildingAt(position(0, 0, 0)));
}

// vornforge always gives building 0. vornhold gives the first standing building, for example 200
// for flags 1 0 1 0. When all four are destroyed it falls back to building 0.
TEST(facility, eachProgramPlacesASiteInItsOwnWay) {
  const struct {
    programForm form;
    bool flags[4];
    double expectedX;
  } rows[] = {
      {programForm::vornforge, {0, 0, 0, 0}, 100},
      {programForm::vornforge, {1, 1, 0, 0}, 100},
      {programForm::vornforge, {1, 1, 1, 1}, 100},
      {programForm::vornhold, {0, 0, 0, 0}, 100},
      {programForm::vornhold, {1, 0, 0, 0}, 200},
      {programForm::vornhold, {1, 1, 1, 0}, 400},
      {programForm::vornhold, {1, 0, 1, 0}, 200},
      {programForm::vornhold, {1, 1, 1, 1}, 100},
  };
  for (const auto& row : rows) {
    formGuard guard(row.form);
    const port site = siteWithFlags<port>(row.flags[0], row.flags[1], row.flags[2], row.flags[3]);
    const position where = site.getPosition();
    EXPECT_EQ(where.x, row.expectedX);
    EXPECT_EQ(where.y, row.expectedX / 10);
    EXPECT_EQ(where.z, row.expectedX / 100);
  }
}
