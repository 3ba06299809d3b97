// setup and nextmission stand side by side.
#include "nextmission/vornholdRoad.h"
#include "output/missionWriter.h"
