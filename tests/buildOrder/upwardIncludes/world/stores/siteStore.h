// Runs up: the campaign stands above the world.
#include "campaign/pilot.h"
#include "platform/textFile.h"
