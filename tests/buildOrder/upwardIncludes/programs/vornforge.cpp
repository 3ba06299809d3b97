// Product code never reaches into the tests.
#include "tests/support/tempFolder.h"
#include "setup/vornforgeRoad.h"
