/*
 * Gives the abstract destructor a body and sets each concrete object's type tag.
 */
#include "world/objects/staticObject.h"

staticObject::~staticObject() = default;

artillery::artillery() { typeTag = "artillery"; }
radar::radar() { typeTag = "radar"; }
