/*
 * Places a unit on its route window and sets each concrete unit's type tag.
 */
#include "world/objects/vehicle.h"

vehicle::~vehicle() = default;

// On an empty route the const lookup yields the all-zero point, so the position is 0, 0, 0.
position vehicle::getPosition() const { return position(route[0].x, route[0].y, 0); }

tank::tank() { typeTag = "tank"; }
ship::ship() { typeTag = "ship"; }
train::train() { typeTag = "train"; }
vehiclect::vehiclect() { typeTag = "vehiclect"; }
