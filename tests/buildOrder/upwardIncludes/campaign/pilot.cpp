// Only downward and neighbouring includes.
#include "campaign/pilot.h"
#include "world/stores/siteStore.h"
#include "pilot.h"
#include <string>
