/*
 * Copies the pilot's squadron, base, place in the formation, record and pending message into a
 * `playerRecord`, field by field, so generation reads plain values instead of the pilot.
 */
#include "generator/playerRecord.h"

#include "campaign/pilot/pilot.h"

playerRecord playerRecordOf(const pilot& player) {
  playerRecord record;
  record.squadron = player.squadron();
  record.homeAirfield = player.homeAirfield();
  record.flightNumber = player.flightNumber();
  record.flightPosition = player.flightPosition();
  record.name = player.name();
  record.rankTitle = player.rankTitle();
  record.flightHours = player.flightHours();
  record.victories = player.victories();
  record.message = player.message();
  return record;
}
