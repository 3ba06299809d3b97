/*
 * Removes "kill.log" only after copying it to "kill.log.evaluated" succeeded.
 */
#include "nextmission/evaluatedLog.h"

#include "platform/textFile.h"
#include "world/core/campaignFileNames.h"

void setEvaluatedLogAside() {
  if (copyWholeFile(killLogFileName, evaluatedKillLogFileName)) removeWholeFile(killLogFileName);
}
