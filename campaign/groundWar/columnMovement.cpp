/*
 * Moves the ground columns by rewriting, in the chief store, the `passed` marks of their road
 * points and their `backward` and `turned` flags. turnSupplyColumns only sets the flags.
 * moveColumns first inverts the marks of a turned column and clears `turned`, then marks the
 * points reached in the given minutes, up the road or down it according to `backward`.
 */
#include "campaign/groundWar/columnMovement.h"

#include <string>

#include "campaign/groundWar/columnKinds.h"
#include "mission/missionText.h"
#include "world/core/campaignFileNames.h"
#include "world/map/distances.h"
#include "world/objects/lastRoadPoint.h"
#include "world/stores/chiefStore.h"

namespace {

// Kilometres per hour; 10 minutes on land give 10/60 × 38.4 × 1000 = 6400 m.
constexpr double landSpeed = 38.4;  // km/h
constexpr double shipSpeed = 10.0;

void turn(chiefStore& store, int c, bool backward) {
  *store.backward.get(c) = backward;
  *store.turned.get(c) = true;
}

// Sum of the stretches from point `from` up to point `to` (from <= to).
double lengthUp(const road& points, int from, int to) {
  double length = 0;
  for (int j = from; j < to; ++j) length += roadPointDistance(points[j], points[j + 1]);
  return length;
}

// Sum of the stretches from point `from` down to point 0, in that order.
double lengthDownToStart(const road& points, int from) {
  double length = 0;
  for (int j = from; j > 0; --j) length += roadPointDistance(points[j], points[j - 1]);
  return length;
}

void markPassed(road& points, int low, int high) {
  for (int j = low; j <= high; ++j) points[j].passed = true;
}

// Marks from the first point not passed up to the point in whose stretch the distance runs out. A
// distance of the whole road or more, or marks already reaching the last point, mark every point.
void moveForward(road& points, int last, double distance, double total) {
  int start = 0;
  int end = 0;
  for (int p = 0; p <= last; ++p) {
    if (p == last || distance >= total) {
      end = last;
      break;
    }
    if (points[p].passed) continue;
    start = p;
    end = last;
    if (distance < lengthUp(points, p, last)) {
      double covered = 0;
      for (int m = p; m < last; ++m) {
        covered += roadPointDistance(points[m], points[m + 1]);
        // Strictly greater: with 500 m stretches from point 0 and 640 m to go, covered first
        // passes 640 at m = 1, so points 0 to 2 are marked.
        if (covered > distance) {
          end = m + 1;
          break;
        }
      }
    }
    break;
  }
  markPassed(points, start, end);
}

void moveBackward(road& points, int last, double distance, double total) {
  int high = last;
  int low = 0;
  for (int p = last; p >= 0; --p) {
    if (p == 0 || distance >= total) {
      low = 0;
      break;
    }
    if (points[p].passed) continue;
    high = p;
    low = 0;
    if (distance < lengthDownToStart(points, p)) {
      double covered = 0;
      for (int m = p; m > 0; --m) {
        covered += roadPointDistance(points[m], points[m - 1]);
        if (covered > distance) {
          low = m - 1;
          break;
        }
      }
    }
    break;
  }
  markPassed(points, low, high);
}

}  // namespace

void turnSupplyColumns(const missionText& text) {
  chiefStore store;
  store.read(text.fileName());
  for (int c = 0; c < store.chiefCount(); ++c) {
    const road& points = *store.roads.get(c);
    const int last = lastRoadPoint(points);
    if (last < 0 || store.unitsLeft.copyAt(c) <= 0) continue;
    const std::string cls = store.classes.copyAt(c);
    const std::string model = store.models.copyAt(c);
    const bool landSupply = cls != "tank" && cls != "ship";
    if (!landSupply && !isSupplyShip(cls, model)) continue;
    if (!store.backward.copyAt(c)) {
      if (points[last].passed) turn(store, c, true);
    } else if (points[0].passed) {
      turn(store, c, false);
    }
  }
  store.write();
}

void moveColumns(int minutes) {
  chiefStore store;
  store.read(stateFileName);
  for (int c = 0; c < store.chiefCount(); ++c) {
    road& points = *store.roads.get(c);
    const int last = lastRoadPoint(points);
    if (last < 0) continue;
    if (store.turned.copyAt(c)) {
      // Inverting fits the old marks to the new direction: a forward column past points 0 to 3 of
      // 0 to 7 now has 4 to 7 marked, so going back it starts from point 3.
      for (int j = 0; j <= last; ++j) points[j].passed = !points[j].passed;
      *store.turned.get(c) = false;
    }
    const double speed = store.classes.copyAt(c) == "ship" ? shipSpeed : landSpeed;
    const double distance = (minutes / 60.0) * speed * 1000.0;
    const double total = lengthUp(points, 0, last);
    if (store.backward.copyAt(c)) {
      moveBackward(points, last, distance, total);
    } else {
      moveForward(points, last, distance, total);
    }
  }
  store.write();
}
